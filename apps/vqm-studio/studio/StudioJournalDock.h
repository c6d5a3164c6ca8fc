#pragma once
// The back-end's raw log, its journal as it is written, with the session's failures among
// its lines.
#include <QDockWidget>

class QPlainTextEdit;

class StudioJournalDock : public QDockWidget {
  Q_OBJECT
 public:
  explicit StudioJournalDock(QWidget* iParent = nullptr);

  void AppendLine(const QString& iLine);
  void AppendFailure(const QString& iText);
  QString Text() const;

 private:
  QPlainTextEdit* _text;
};
