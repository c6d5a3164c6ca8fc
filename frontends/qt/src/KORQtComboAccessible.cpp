/*
 * Answers screen readers for rendered combos: Install registers Make with Qt, which calls it when
 * an object needs an interface, and the interface then reads its texts from the combo itself.
 */
#include "KORQtComboAccessible.h"

#include "KORQtComboBox.h"

namespace {
QAccessibleInterface* Make(const QString& iClassName, QObject* iObject) {
  auto* combo = qobject_cast<KORQtComboBox*>(iObject);
  // Qt asks with each class name up the object's chain, so null just passes the question on.
  if (!combo || iClassName != QLatin1String(KORQtComboBox::staticMetaObject.className())) return nullptr;
  return new KORQtComboAccessible(combo);
}
}  // namespace

KORQtComboAccessible::KORQtComboAccessible(KORQtComboBox* iCombo) : QAccessibleWidget(iCombo, QAccessible::ComboBox) {}

KORQtComboBox* KORQtComboAccessible::Combo() const { return static_cast<KORQtComboBox*>(widget()); }

QString KORQtComboAccessible::text(QAccessible::Text iText) const {
  if (iText == QAccessible::Value) return Combo()->ShownText();
  // Only a combo without an accessible name is named by its shown text.
  if (iText == QAccessible::Name && Combo()->accessibleName().isEmpty()) return Combo()->ShownText();
  return QAccessibleWidget::text(iText);
}

QStringList KORQtComboAccessible::actionNames() const {
  return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void KORQtComboAccessible::doAction(const QString& iAction) {
  if (iAction == showMenuAction() || iAction == pressAction()) return Combo()->showPopup();
  QAccessibleWidget::doAction(iAction);
}

void KORQtComboAccessible::Install() {
  // The static's initialiser runs once; the comma gives it a value, as installFactory returns
  // void.
  static const bool installed = (QAccessible::installFactory(&Make), true);
  (void)installed;
}
