// The applied quality in the words of the panel: render modes, parameter labels and preset
// display names, never the back-end's identifiers.
#include "StudioAppliedQualityView.h"
#include "StudioTestSupport.h"

namespace {
// Matches the identifier stored under Qt::UserRole in the first column, not the text on show, so a
// changed label cannot break the lookup. Only direct children are searched. A null iMode stops the
// loop before it starts, and the result is nullptr, as it is when no child matches.
QTreeWidgetItem* Child(QTreeWidgetItem* iMode, const QString& iIdentifier) {
  for (int i = 0; iMode && i < iMode->childCount(); ++i)
    if (iMode->child(i)->data(0, Qt::UserRole).toString() == iIdentifier) return iMode->child(i);
  return nullptr;
}
}  // namespace

TEST_F(StudioTest, TheAppliedQualityShowsModesParametersAndPresetsByTheirNames) {
  Run("start V1");
  Run("select panel:V1/StaticCombo 2");
  StudioAppliedQualityView* view = Page()->AppliedView();
  QTreeWidgetItem* still = view->ModeItem("StaticMode");
  ASSERT_TRUE(still);
  EXPECT_EQ(still->text(0), "Still view");
  EXPECT_EQ(still->text(1), "High");
  EXPECT_EQ(view->ModeItem("DynamicMode")->text(0), "Moving view");
  EXPECT_EQ(view->ModeItem("VRMode")->text(0), "Virtual reality");
  EXPECT_EQ(view->ModeItem("GIStaticMode")->text(0), "Ray tracing");

  QTreeWidgetItem* bloom = Child(still, "MaxBloomQuality");
  ASSERT_TRUE(bloom);
  EXPECT_EQ(bloom->text(0), "Bloom quality");
  // ValueOf looks the value up by identifiers, while the row holds what is displayed; the two have
  // to agree.
  EXPECT_EQ(view->ValueOf("StaticMode", "MaxBloomQuality"), bloom->text(1));
  QTreeWidgetItem* lighting = Child(still, "LightingGr");
  ASSERT_TRUE(lighting);
  EXPECT_EQ(lighting->text(0), "Lighting");
  EXPECT_EQ(lighting->text(1), "High");

  // A user preset by the name the user gave it, not its slot.
  QComboBox* combo = Shown<QComboBox>("panel:V1/StaticCombo");
  // The entry's position is looked up by its text, and findText gives -1 when there is none, so
  // the assertion below keeps a negative index out of the command.
  const int presentation = combo->findText("Presentation");
  ASSERT_GE(presentation, 0);
  Run(QString("select panel:V1/StaticCombo %1").arg(presentation));
  EXPECT_EQ(view->ModeItem("StaticMode")->text(1), "Presentation");

  // A group whose values come from no one preset is mixed, not "Invalid".
  Run("check panel:V1/AdvancedSwitch on");
  // One changed parameter is enough: the group no longer matches a single preset, although the
  // others in it are untouched.
  Run("check panel:V1/PresetEditor/AllowSSAO/BoolCheckBox off");
  EXPECT_EQ(Child(view->ModeItem("StaticMode"), "LightingGr")->text(1), "Mixed");
}

TEST_F(StudioTest, ACollapsedModeShowsTheValuesInForceOnceExpanded) {
  Run("start V1");
  StudioAppliedQualityView* view = Page()->AppliedView();
  QTreeWidgetItem* moving = nullptr;
  for (int i = 0; i < view->topLevelItemCount(); ++i)
    if (view->topLevelItem(i)->data(0, Qt::UserRole).toString() == "DynamicMode") moving = view->topLevelItem(i);
  ASSERT_TRUE(moving);
  // The case is only worth something if the mode starts collapsed, since its rows must catch up
  // when it is expanded.
  ASSERT_FALSE(moving->isExpanded());
  Run("check panel:V1/PresetLinkedCheck off");
  Run("select panel:V1/DynamicCombo 0");
  // Kept from entry 0 so that a row left at that older choice is noticed after entry 3 is
  // selected.
  const QString low = Page()->AppliedView()->ValueOf("DynamicMode", "MaxBloomQuality");
  Run("select panel:V1/DynamicCombo 3");
  Page()->AppliedView();
  moving->setExpanded(true);
  QTreeWidgetItem* bloom = Child(moving, "MaxBloomQuality");
  ASSERT_TRUE(bloom);
  EXPECT_NE(bloom->text(1), low);
  // Differing from the old value is not enough; the row must also equal the value now in force.
  EXPECT_EQ(bloom->text(1), view->ValueOf("DynamicMode", "MaxBloomQuality"));
  EXPECT_EQ(moving->text(1), "Ultra");
}
