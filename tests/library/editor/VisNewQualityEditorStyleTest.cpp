// The group template and the frame's style: every named child, its class and what it is bound to.
#include "EditorTestSupport.h"
#include "kor/KORVidCtlButtonIcon.h"
#include "kor/KORVidCtlCheckBox.h"
#include "kor/KORVidGPLabel.h"
#include "kor/KORVidLayGrid.h"

using VQ = VisQuality;

TEST_F(EditorTest, FrameStyleNamesItsControlsAndBindsThemByFamily) {
  struct Row {
    const char* name;
    const KORMetaClass* kind;
    int visibleInCustomMode;  // -1: any family
  };
  const std::vector<Row> rows = {
      {"GroupEnumValue", KORVidCtlSimpleCombo::ClassMetaObject(), 0},
      {"DynGroupEnumValue", KORVidCtlSimpleCombo::ClassMetaObject(), 0},
      {"PresetLinked", KORVidCtlCheckBox::ClassMetaObject(), 0},
      {"VRGroupEnumValue", KORVidCtlSimpleCombo::ClassMetaObject(), 1},
      {"GIGroupEnumValue", KORVidCtlSimpleCombo::ClassMetaObject(), 2},
      {"SavePreset", KORVidCtlButtonIcon::ClassMetaObject(), -1},
      {"DeletePreset", KORVidCtlButtonIcon::ClassMetaObject(), -1},
  };
  for (VQ::RenderMode mode : {VQ::StaticMode, VQ::VRMode, VQ::GIStaticMode}) {
    VisNewQualityEditorFrame* frame = MakeFrame(mode);
    for (const Row& row : rows) {
      auto* child = KORCast<KORVidWidget>(frame->TryRetrieveSypNamedObject(row.name));
      ASSERT_NE(child, nullptr) << row.name;
      EXPECT_TRUE(child->IsAKindOf(row.kind)) << row.name;
      if (row.visibleInCustomMode >= 0) {
        EXPECT_EQ(child->GetVisibleFlag(), row.visibleInCustomMode == frame->GetCustomMode()) << row.name;
      }
    }
    // The stack is placed in the frame's tree; combos offer the family's list.
    EXPECT_TRUE(frame->IsAncestorOf(frame->GetGroupUI()));
    const char* combo = mode == VQ::GIStaticMode ? "GIGroupEnumValue" : "GroupEnumValue";
    const auto& list = mode == VQ::GIStaticMode ? VisVQMResources::GIPresetList : VisVQMResources::PresetList;
    EXPECT_EQ(Child<KORVidCtlSimpleCombo>(frame, combo)->GetLineCount(), list.Size());
  }
  // Toggle buttons bound two-way to the save and delete requests, shown by the icon states.
  VisNewQualityEditorFrame* frame = MakeFrame(VQ::StaticMode);
  auto* save = Child<KORVidCtlButtonIcon>(frame, "SavePreset");
  EXPECT_EQ(save->GetCheckMode(), 1);
  EXPECT_FALSE(save->GetVisibleFlag());
  Param(Group(frame, "LightingGr"), "AllowSSAO")->SetValue("false", true, false);
  ASSERT_TRUE(save->GetVisibleFlag());
  ASSERT_TRUE(save->UserClick());
  EXPECT_TRUE(frame->GetSavePreset());
  ASSERT_TRUE(OpenDialog("SavePresetDialog")->UserEscape());
  EXPECT_FALSE(save->GetCheckState());
  KORDelayedDestruction::Perform();
}

TEST_F(EditorTest, GroupTemplateNamesItsControlsAndPlacesItsGrid) {
  VisNewQualityParamGroupUI* group = Group(MakeFrame(VQ::StaticMode), "LightingGr");
  EXPECT_NE(Child<KORVidCtlSimpleCombo>(group, "GroupEnumValue"), nullptr);
  EXPECT_NE(Child<KORVidCtlSimpleCombo>(group, "DynGroupEnumValue"), nullptr);
  EXPECT_EQ(Child<KORVidCtlButton>(group, "GroupExpandBtn")->GetCheckMode(), 1);
  EXPECT_EQ(Child<KORVidGPLabel>(group, "GroupTitle")->GetText(), "Lighting");
  EXPECT_EQ(Child<KORVidCtlSimpleCombo>(group, "GroupEnumValue")->GetLineCount(), VisVQMResources::PresetList.Size());
  // The grid of parameters, rows from 1 in creation order, inside the body.
  auto* body = Child<KORVidWidget>(group, "GroupBody");
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->IsAncestorOf(group->GetParamUI()));
  auto* grid = KORCast<KORVidLayGrid>(group->GetParamUI());
  EXPECT_EQ(grid->GetName(), "ParameterUIGrid");
  EXPECT_EQ(grid->GetGridConstraints(Param(group, "AllowSSAO")),
            KORVidLayGridConstraints(0, 1, 1, 1, true, true, true, true));
  EXPECT_EQ(grid->GetGridConstraints(Param(group, "SSAOMaxBlurLevel")).row, 2);
  // The header is hidden for a merged group, the body for a collapsed one.
  VisNewQualityParamGroupUI* merged = Group(frames.back(), "PerformanceGr");
  EXPECT_FALSE(Child<KORVidWidget>(merged, "GroupHeader")->GetVisibleFlag());
  EXPECT_TRUE(Child<KORVidWidget>(merged, "GroupBody")->GetVisibleFlag());
  EXPECT_FALSE(Child<KORVidWidget>(Group(frames.back(), "EffectsGr"), "GroupBody")->GetVisibleFlag());
  EXPECT_TRUE(failures.Reports().empty());
}
