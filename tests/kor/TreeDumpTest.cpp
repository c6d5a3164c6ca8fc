/*
 * Builds one small dialog tree in memory and compares its text dump with the complete expected
 * string. The tree mixes the ways a widget gets its place: set as the dialog's applicative widget,
 * added to the grid with constraints, or given a parent in its constructor. Only the dialog is
 * held by a reference here; the other widgets are reached through it.
 */
#include <gtest/gtest.h>

#include "kor/KORRef.h"
#include "kor/KORVidCtlButton.h"
#include "kor/KORVidCtlSimpleCombo.h"
#include "kor/KORVidCtlSlider.h"
#include "kor/KORVidFraDialog.h"
#include "kor/KORVidGPLabel.h"
#include "kor/KORVidLayGrid.h"
#include "kor/KORVidTreeDump.h"

TEST(TreeDump, ShowsOneWidgetALineIndentedByDepth) {
  auto dialog = KORRef<KORVidFraDialog>::Adopt(new KORVidFraDialog(nullptr, "SavePresetDialog"));
  dialog->SetTitle("Save Preset");
  dialog->SetVisibleFlag(true);
  auto* grid = new KORVidLayGrid(nullptr, "WidgetLaygrid");
  dialog->SetApplicativeWidget(grid);
  auto* label = new KORVidGPLabel(nullptr, "SettingsToSaveLbl");
  label->SetText("Settings to save");
  grid->Add(label, KORVidLayGridConstraints(0, 0, 1, 1, true, false, false, false));
  auto* combo = new KORVidCtlSimpleCombo(nullptr, "PresetToSave");
  combo->AddItems({"Static", "Dynamic"});
  // The dump joins index and text, so this selection appears as 0:Static.
  combo->SetSelectedIndex(0);
  grid->Add(combo, KORVidLayGridConstraints(0, 0, 1, 1, false, true, false, false));
  // A control's template children are its children.
  auto* toggle = new KORVidCtlButton(combo, "Lock");
  // Toggle mode adds the [off] state to the value. No text is set, so the line reads "value=
  // [off]" with nothing before the space.
  toggle->SetCheckMode(KORVidCtlButton::ToggleMode);
  toggle->SetEnableFlag(false);
  auto* slider = new KORVidCtlSlider(grid, "");
  slider->SetVisibleFlag(false);

  // Each level indents by two spaces, so the button inside the combo, at depth three, gets six.
  // The hidden slider is still listed, with its empty name in quotes.
  EXPECT_EQ(KORVidTreeDump::Dump(dialog.get()),
            "KORVidFraDialog \"SavePresetDialog\" visible=true enabled=true value=Save Preset\n"
            "  KORVidLayGrid \"WidgetLaygrid\" visible=true enabled=true\n"
            "    KORVidGPLabel \"SettingsToSaveLbl\" visible=true enabled=true value=Settings to save\n"
            "    KORVidCtlSimpleCombo \"PresetToSave\" visible=true enabled=true value=0:Static\n"
            "      KORVidCtlButton \"Lock\" visible=true enabled=false value= [off]\n"
            "    KORVidCtlSlider \"\" visible=false enabled=true value=0 in 0..100\n");
  EXPECT_EQ(KORVidTreeDump::Dump(nullptr), "");
}
