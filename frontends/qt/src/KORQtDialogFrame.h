#pragma once
// The Qt dialog of a toolkit dialog. It never runs a loop of its own and never closes by itself:
// Escape, Enter and the close box are asked of the toolkit, whose answer shows as the dialog's
// visibility.
#include <QDialog>

class KORQtDialogFrame : public QDialog {
  Q_OBJECT
 public:
  using QDialog::QDialog;

 signals:
  void escapePressed();
  void enterPressed();
  void closeRequested();

 protected:
  void keyPressEvent(QKeyEvent* iEvent) override;
  void closeEvent(QCloseEvent* iEvent) override;
};
