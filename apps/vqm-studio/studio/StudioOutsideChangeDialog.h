#pragma once
// Asks which applied parameter to change from outside the library: a render mode, one of its
// parameters and the new value. Only a value the parameter can hold is accepted: a switch or an
// enumeration is picked from its values, a number is typed and OK waits until it has the
// parameter's form and lies within its range.
#include <QDialog>

#include "visquality/VisQualityCatalog.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

class StudioOutsideChangeDialog : public QDialog {
  Q_OBJECT
 public:
  explicit StudioOutsideChangeDialog(QWidget* iParent = nullptr);

  // The render mode's and the parameter's identifiers ("StaticMode", "MaxBloomQuality"); the
  // boxes show their names.
  QString Mode() const;
  QString Parameter() const;
  QString Value() const;
  bool IsValueAccepted() const;

  QComboBox* ModeBox() const { return _mode; }
  QComboBox* ParameterBox() const { return _parameter; }
  // The typed value of a number, the picked one of a switch or an enumeration.
  QLineEdit* ValueField() const { return _value; }
  QComboBox* ValueChoice() const { return _choice; }
  QLabel* Hint() const { return _hint; }

 private:
  void FillParameters();
  void ShowValueEditor();
  void Check();
  const VisQualityCatalog::Parameter* Chosen() const;
  // What the parameter takes, in words ("A whole number from 0 to 8").
  QString Rule(const VisQualityCatalog::Parameter& iParameter) const;

  QComboBox* _mode;
  QComboBox* _parameter;
  QLineEdit* _value;
  QComboBox* _choice;
  QLabel* _hint;
  QDialogButtonBox* _buttons;
};
