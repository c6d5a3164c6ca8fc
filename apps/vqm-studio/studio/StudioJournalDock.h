#pragma once
// The back-end's raw log, its journal as it is written, with the session's failures among
// its lines. Lines come in bursts (a command journals several, a replayed record thousands):
// they are kept and inserted together, once per turn of the event loop or when a command ends,
// whichever comes first, and before a failure so that the order stays.
#include <QDockWidget>
#include <QStringList>

class QPlainTextEdit;

class StudioJournalDock : public QDockWidget {
  Q_OBJECT
 public:
  explicit StudioJournalDock(QWidget* iParent = nullptr);

  void AppendLine(const QString& iLine);
  void AppendFailure(const QString& iText);
  // Inserts the lines kept so far.
  void ShowPending();
  // What the dock shows, the lines kept so far inserted first.
  QString Text();

 private:
  QPlainTextEdit* _text;
  QStringList _pending;
};
