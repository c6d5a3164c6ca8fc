#pragma once
// Asks which applied parameter to change from outside the library: a render mode, one of its
// parameters and the new value.
#include <QDialog>

class QComboBox;
class QLineEdit;

class StudioOutsideChangeDialog : public QDialog {
  Q_OBJECT
 public:
  explicit StudioOutsideChangeDialog(QWidget* iParent = nullptr);

  QString Mode() const;
  QString Parameter() const;
  QString Value() const;

 private:
  void FillParameters();

  QComboBox* _mode;
  QComboBox* _parameter;
  QLineEdit* _value;
};
