#pragma once
// The status bar's messages: what happened, in words, cleared after a while; a failure stays
// until a later action has something to say. One action (what runs until the Qt loop turns)
// often says several things: what it achieved (a preset saved) outweighs its details (the preset
// then applied) and its failures outweigh both; of equal words the first stands, but the latest
// failure shows.
#include <QObject>
#include <QString>
#include <chrono>

class QStatusBar;

class StudioStatusMessages : public QObject {
  Q_OBJECT
 public:
  enum Weight { Detail, Outcome, Failure };

  StudioStatusMessages(QStatusBar* iBar, std::chrono::milliseconds iShownFor);

  // An empty text says nothing.
  void Tell(const QString& iText, Weight iWeight = Outcome);
  QString Current() const;

 private:
  QStatusBar* _bar;
  std::chrono::milliseconds _shownFor;
  // What the current action said so far, until the Qt loop has finished it.
  bool _inAction = false;
  Weight _actionWeight = Detail;
};
