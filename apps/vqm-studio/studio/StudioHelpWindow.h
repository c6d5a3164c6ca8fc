#pragma once
// The studio's own help window: the user's guide (Markdown) in a browser whose links to other
// pages of the guide stay in it and whose links to the web open outside.
#include <QWidget>

class QTextBrowser;

class StudioHelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit StudioHelpWindow(QWidget* iParent = nullptr);

  // Shows the guide at iPath, or says where it was looked for when it is not there.
  void ShowGuide(const QString& iPath);
  QTextBrowser* Browser() const { return _browser; }

 private:
  QTextBrowser* _browser;
};
