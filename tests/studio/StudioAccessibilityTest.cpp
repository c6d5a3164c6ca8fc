// What a screen reader finds in the studio's windows: every control it can reach has a name, and
// a combo is named by its label, not by the entry it shows.
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QStringList>
#include <QTabWidget>

#include "StudioTestSupport.h"

namespace {
bool IsInteractive(QAccessible::Role iRole) {
  switch (iRole) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::EditableText:
    case QAccessible::PageTab:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::MenuItem: return true;
    default: return false;
  }
}

// The interactive controls shown under iInterface that have no name, each as "role at path".
void CollectUnnamed(QAccessibleInterface* iInterface, const QString& iPath, QStringList& ioUnnamed) {
  if (!iInterface || !iInterface->isValid() || iInterface->state().invisible) return;
  const QString path = iPath + "/" + (iInterface->object() ? iInterface->object()->objectName() : QString());
  if (IsInteractive(iInterface->role()) && !iInterface->state().disabled &&
      iInterface->text(QAccessible::Name).trimmed().isEmpty())
    ioUnnamed << QString("%1 at %2").arg(int(iInterface->role())).arg(path);
  for (int i = 0; i < iInterface->childCount(); ++i) CollectUnnamed(iInterface->child(i), path, ioUnnamed);
}

QStringList Unnamed(QWidget* iWindow) {
  QStringList unnamed;
  CollectUnnamed(QAccessible::queryAccessibleInterface(iWindow), QString(), unnamed);
  return unnamed;
}

QString NameOf(QWidget* iWidget) { return QAccessible::queryAccessibleInterface(iWidget)->text(QAccessible::Name); }
}  // namespace

class StudioAccessibilityTest : public StudioTest {
 protected:
  QWidget* Panel() { return window->Renderer().WidgetFor(session->FindWidget("panel:V1")); }
};

TEST_F(StudioAccessibilityTest, EveryControlOfTheMainWindowHasAName) {
  EXPECT_EQ(Unnamed(window.get()).join('\n').toStdString(), "");
}

TEST_F(StudioAccessibilityTest, EveryControlOfThePanelAndItsAdvancedDisplayHasAName) {
  window->findChild<QAction*>("QualityPanelAction")->trigger();
  Settle();
  ASSERT_TRUE(Panel());
  EXPECT_EQ(Unnamed(Panel()).join('\n').toStdString(), "");
  // A combo is read as its label says, not as the preset it shows.
  EXPECT_EQ(NameOf(Shown<QComboBox>("panel:V1/StaticCombo")), "Still view");

  Run("check panel:V1/AdvancedSwitch on");
  Settle();
  EXPECT_EQ(Unnamed(Panel()).join('\n').toStdString(), "");
  // A parameter's controls are named by its label, which is their buddy.
  QSpinBox* spin = Shown<QSpinBox>("panel:V1/PresetEditor/MaxBloomQuality/IntSpinBox");
  ASSERT_TRUE(spin);
  auto* label = window->Renderer().WidgetFor(session->FindWidget("panel:V1/PresetEditor/MaxBloomQuality/UILabel"));
  ASSERT_TRUE(qobject_cast<QLabel*>(label));
  EXPECT_FALSE(NameOf(spin).isEmpty());
  EXPECT_EQ(NameOf(spin), qobject_cast<QLabel*>(label)->text());
  EXPECT_EQ(qobject_cast<QLabel*>(label)->buddy(), spin);
}

TEST_F(StudioAccessibilityTest, EveryControlOfTheSettingsPageHasAName) {
  window->findChild<QAction*>("OptionsAction")->trigger();
  ASSERT_TRUE(window->Options());
  Run("click settings/AddUserPresetBtn");
  Settle();
  EXPECT_EQ(Unnamed(window->Options()).join('\n').toStdString(), "");
}

TEST_F(StudioAccessibilityTest, EveryControlOfTheViewerOptionsHasAName) {
  window->findChild<QAction*>("OptionsAction")->trigger();
  ASSERT_TRUE(window->Options());
  QTabWidget* categories = window->Options()->Categories();
  categories->setCurrentIndex(categories->count() - 1);
  Settle();
  EXPECT_EQ(Unnamed(window->Options()).join('\n').toStdString(), "");
  EXPECT_EQ(NameOf(window->Options()->findChild<QSpinBox*>("StillBudget")), "Still view budget");
}
