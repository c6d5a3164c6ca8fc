// All ten saved-preset slots taken: the save is refused and nothing stored is replaced.
#include "EditorTestSupport.h"
#include "kor/KORVidCtlButtonIcon.h"
#include "kor/KORVidCtlSpinBox.h"
#include "visquality/VisQualityJournal.h"

using VQ = VisQuality;

class EditorFullSlotsTest : public EditorTest {
 protected:
  // Slots taken before the lists are built; iListed of them are in the list.
  void TakeSlots(int iListed) {
    ASSERT_TRUE(VisQualityBackEnd::LoadCatalog(TestFixturePath("catalog/editor-quality.json")));
    VisQualityRepository::Open(":memory:");
    for (int id = VQ::VQMPreset1; id < VQ::VQMPreset1 + iListed; ++id) Take(static_cast<VQ::PresetID>(id));
    VisVQMResources::Init();
    for (int id = VQ::VQMPreset1 + iListed; id <= VQ::VQMPreset10; ++id) Take(static_cast<VQ::PresetID>(id));
    viewer = KORRef<KORVizViewer>::Adopt(KORVizViewer::Create("V"));
  }
  static void Take(VQ::PresetID iID) {
    VisQualityRepository::SetIsVQMPresetActive(iID, true, VQ::StaticMode);
    VisQualityRepository::SetVQMPresetName(iID, "Slot" + VQ::Convert(iID).str(), VQ::StaticMode);
  }
  void SetUp() override {}
};

// Ten listed, or nine listed and the tenth taken outside the editor: the button is disabled
// and says why; a save requested all the same is refused.
TEST_F(EditorFullSlotsTest, TenListed) {
  TakeSlots(10);
  VisNewQualityEditorFrame* frame = MakeFrame(VQ::StaticMode);
  Child<KORVidCtlSpinBox>(Param(Group(frame, "LightingGr"), "SSAOMaxBlurLevel"), "IntSpinBox")->UserSpin(4);
  auto* button = Child<KORVidCtlButtonIcon>(frame, "SavePreset");
  ASSERT_TRUE(button->GetVisibleFlag());
  EXPECT_FALSE(button->GetEnableFlag());
  EXPECT_EQ(button->GetShortHelp(), "Ten presets of your own already exist: delete one to save another");
  EXPECT_FALSE(button->UserClick());
}

TEST_F(EditorFullSlotsTest, NineListedAndOneTakenOutside) {
  TakeSlots(9);
  VisNewQualityEditorFrame* frame = MakeFrame(VQ::StaticMode);
  Child<KORVidCtlSpinBox>(Param(Group(frame, "LightingGr"), "SSAOMaxBlurLevel"), "IntSpinBox")->UserSpin(4);
  auto* button = Child<KORVidCtlButtonIcon>(frame, "SavePreset");
  EXPECT_FALSE(button->GetEnableFlag());

  const VisQualityData slotBefore = VisQualityRepository::GetPresetData(VQ::VQMPreset10, VQ::StaticMode);
  const int listBefore = VisVQMResources::PresetList.Size();
  VisQualityJournal::Clear();
  WriteProperty(frame, "SavePreset", KORSYPValue(true));
  KORVidFraDialog* dialog = OpenDialog("SavePresetDialog");
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->UserPressButton(KORVidFraDialog::AcceptButton));
  KORDelayedDestruction::Perform();

  EXPECT_TRUE(failures.Has("freeSlot != VisQuality::Invalid"));
  for (const std::string& line : VisQualityJournal::Lines())
    EXPECT_EQ(line.find("Repository Set"), std::string::npos) << line;
  EXPECT_EQ(VisQualityRepository::GetPresetData(VQ::VQMPreset10, VQ::StaticMode), slotBefore);
  EXPECT_EQ(VisVQMResources::PresetList.Size(), listBefore);
  EXPECT_FALSE(frame->GetSavePreset());
  EXPECT_FALSE(button->GetCheckState());
}
