#pragma once
// The studio's Help menu: the user's guide in the studio's help window (F1), What's This on the
// main areas (Shift+F1) and About (the version, the licence, the libraries used and theirs).
#include <QObject>
#include <QPointer>

class QMainWindow;
class QMessageBox;
class StudioHelpWindow;

class StudioHelpMenu : public QObject {
  Q_OBJECT
 public:
  // Adds the menu to the window's menu bar; the menu lives as long as the window.
  static StudioHelpMenu* Install(QMainWindow* iWindow);

  // Where the guide is: where the installer puts it, beside the executable's folder, else the
  // source tree's.
  static QString GuidePath(const QString& iExecutableDir);

  StudioHelpWindow* ShowGuide();
  QMessageBox* ShowAbout();
  // The About text, rich text.
  static QString AboutText();

 private:
  explicit StudioHelpMenu(QMainWindow* iWindow);

  QMainWindow* _window;
  QPointer<StudioHelpWindow> _help;
  QPointer<QMessageBox> _about;
};
