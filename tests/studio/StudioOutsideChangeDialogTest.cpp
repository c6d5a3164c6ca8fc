// The outside-change dialog takes only a value the chosen parameter can hold.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "StudioOutsideChangeDialog.h"
#include "StudioTestSupport.h"

namespace {
// Sets the dialog's two boxes by identifier and checks which values it then takes or offers.
// Choose sets the mode before it looks the parameter up, and its assert confirms that the pair
// took, so a misspelt identifier fails there and not in a later check. Numbers go through a text
// field and are judged as typed; switches and enumerations swap that field for a box of fixed
// entries.
void Choose(StudioOutsideChangeDialog& iDialog, const char* iMode, const char* iParameter) {
  iDialog.ModeBox()->setCurrentIndex(iDialog.ModeBox()->findData(iMode));
  iDialog.ParameterBox()->setCurrentIndex(iDialog.ParameterBox()->findData(iParameter));
  ASSERT_EQ(iDialog.Parameter(), iParameter);
}
}  // namespace

TEST_F(StudioTest, TheOutsideChangeDialogAcceptsOnlyANumberOfTheParametersFormAndRange) {
  // The written form counts as well as the value: 1.5 passes but 1.50 does not, and 4 passes where
  // 4.0 does not. For SSAOMaxBlurLevel, 9 and -1 fall outside the 0 to 8 that the hint names.
  const struct {
    const char* mode;
    const char* parameter;
    const char* typed;
    bool accepted;
  } cases[] = {
      {"StaticMode", "SSAOMaxBlurLevel", "4", true},     {"StaticMode", "SSAOMaxBlurLevel", "9", false},
      {"StaticMode", "SSAOMaxBlurLevel", "-1", false},   {"StaticMode", "SSAOMaxBlurLevel", "4.0", false},
      {"StaticMode", "SSAOMaxBlurLevel", "four", false}, {"StaticMode", "SSAOMaxBlurLevel", "", false},
      {"StaticMode", "ShadowMapSize", "1024", true},     {"StaticMode", "ShadowMapSize", "1000", false},
      {"StaticMode", "LODQuality", "1.5", true},         {"StaticMode", "LODQuality", "1.50", false},
      {"StaticMode", "LODQuality", "2.1", false},        {"GIStaticMode", "SamplingFactor", "0.25", true},
      {"GIStaticMode", "SamplingFactor", "0.2", false},  {"GIStaticMode", "RayOffset", "0.125", true},
      {"GIStaticMode", "RayOffset", "0.000", false},
  };
  // One dialog serves all rows, so a limit or field left over from the previous parameter would
  // show up as a wrong answer.
  StudioOutsideChangeDialog dialog(window.get());
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.parameter) + " = " + c.typed);
    Choose(dialog, c.mode, c.parameter);
    // The dialog is never shown, so isVisible() would be false for both; isVisibleTo asks whether
    // the widget would show along with the dialog.
    EXPECT_TRUE(dialog.ValueField()->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.ValueChoice()->isVisibleTo(&dialog));
    dialog.ValueField()->setText(c.typed);
    EXPECT_EQ(dialog.IsValueAccepted(), c.accepted);
    // Value() hands back the typed text even when it is refused, so a caller has to ask
    // IsValueAccepted() first.
    EXPECT_EQ(dialog.Value(), c.typed);
  }
  // The boxes show the names the panel uses, the dialog answers with the identifiers.
  Choose(dialog, "StaticMode", "SSAOMaxBlurLevel");
  EXPECT_EQ(dialog.ModeBox()->currentText(), "Still view");
  EXPECT_EQ(dialog.ParameterBox()->currentText(), "Occlusion smoothing");
  EXPECT_EQ(dialog.Mode(), "StaticMode");
  EXPECT_EQ(dialog.Hint()->text(), "A whole number from 0 to 8.");
}

TEST_F(StudioTest, TheOutsideChangeDialogOffersTheValuesOfASwitchOrAnEnumeration) {
  StudioOutsideChangeDialog dialog(window.get());
  Choose(dialog, "StaticMode", "GroundReflMode");
  EXPECT_FALSE(dialog.ValueField()->isVisibleTo(&dialog));
  ASSERT_TRUE(dialog.ValueChoice()->isVisibleTo(&dialog));
  QStringList entries;
  // The full list is gathered so that an extra entry or another order fails too.
  for (int i = 0; i < dialog.ValueChoice()->count(); ++i) entries << dialog.ValueChoice()->itemText(i);
  EXPECT_EQ(entries, (QStringList{"Off", "Planar", "RayTraced"}));
  dialog.ValueChoice()->setCurrentText("Planar");
  EXPECT_EQ(dialog.Value(), "Planar");
  EXPECT_TRUE(dialog.IsValueAccepted());

  Choose(dialog, "StaticMode", "AllowSSAO");
  EXPECT_EQ(dialog.ValueChoice()->count(), 2);
  dialog.ValueChoice()->setCurrentText("false");
  EXPECT_EQ(dialog.Value(), "false");
  EXPECT_TRUE(dialog.IsValueAccepted());
  // Groups and labels hold no value and are not offered.
  EXPECT_EQ(dialog.ParameterBox()->findData("LightingGr"), -1);
  EXPECT_EQ(dialog.ParameterBox()->findData("PerformanceInfo"), -1);
}
