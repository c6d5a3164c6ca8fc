#pragma once
// What a screen reader is told of a rendered combo: its name is the control's label (Qt on Linux
// would give the entry shown, leaving the label to a relation many readers skip), its value the
// text shown, "Modified" included; pressing opens the list.
#include <QAccessibleWidget>

class KORQtComboBox;

class KORQtComboAccessible : public QAccessibleWidget {
 public:
  explicit KORQtComboAccessible(KORQtComboBox* iCombo);

  QString text(QAccessible::Text iText) const override;
  QStringList actionNames() const override;
  void doAction(const QString& iAction) override;

  // Makes the rendered combos use this interface; once per process, later calls do nothing.
  static void Install();

 private:
  KORQtComboBox* Combo() const;
};
