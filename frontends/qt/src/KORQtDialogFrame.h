#pragma once
// The Qt dialog of a toolkit dialog. It never runs a loop of its own and never closes by itself:
// Escape, Enter and the close box are asked of the toolkit, whose answer shows as the dialog's
// visibility.
#include <QDialog>

class QKeyEvent;

class KORQtDialogFrame : public QDialog {
  Q_OBJECT
 public:
  using QDialog::QDialog;
  // A watched button gives Enter to the dialog: a default button would otherwise take it
  // itself while it has the focus, as a press of that button instead of Enter.
  bool eventFilter(QObject* iWatched, QEvent* iEvent) override;

 signals:
  void escapePressed();
  void enterPressed();
  void closeRequested();

 protected:
  void keyPressEvent(QKeyEvent* iEvent) override;
  void closeEvent(QCloseEvent* iEvent) override;

 private:
  static bool IsPlain(const QKeyEvent* iEvent);
  static bool IsEnter(const QKeyEvent* iEvent);
};
