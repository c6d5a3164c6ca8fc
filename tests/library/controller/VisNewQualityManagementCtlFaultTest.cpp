// Failure paths: templates without the editors (each in a process started with the fault
// templates first on the resource path), a back-end without static tools, a template without
// its style, and no event factory.
#include <string>

#include "ControllerTestSupport.h"
#include "support/OwnProcess.h"

namespace {
using Q = VisQuality;

class NewControllerFaults : public NewControllerTest {
 protected:
  Ctl* MakeWithStyle(const char* iStyle) {
    ctl = Ctl::Create(viewer.get(), iStyle);
    started = CountEvents(ctl, Ctl::CustomEditionStarted());
    return ctl;
  }
};

class NewControllerFaultsInOwnProcess : public NewControllerFaults {};
}  // namespace

TEST_F(NewControllerFaultsInOwnProcess, ATemplateWithoutEditorsStillShowsItsCombos) {
  VQM_NEEDS_OWN_PROCESS("VQM_RESOURCE_PATH");
  KORCapturingFailureSink sink;
  VisQualityJournal::Clear();
  MakeWithStyle("NoEditors");
  // A missing combo and one of another class are skipped; the missing "PresetEditor" ends the
  // lookup and the association stops before anything is notified or written.
  EXPECT_EQ(sink.Count("pWidget"), 2);  // DynamicCombo, PresetEditor
  EXPECT_EQ(sink.Count("pCombo"), 1);   // VRCombo
  EXPECT_LT(sink.IndexOf("pCombo"), sink.IndexOf("_pGICustomEditor"));
  EXPECT_FALSE(sink.Has("_pCustomEditor"));
  EXPECT_EQ(Combo("StaticCombo")->GetItemsText().str(), "Low|High|Default|Custom");
  EXPECT_EQ(Combo("UseCaseCombo")->GetLineCount(), 3);
  EXPECT_EQ(Combo("StaticCombo")->GetSelectedIndex(), -1);
  for (const std::string& line : VisQualityJournal::Lines()) EXPECT_EQ(line.find("SetLastPreset"), std::string::npos);

  // The combos still work.
  ASSERT_TRUE(Pick("StaticCombo", "Low"));
  EXPECT_EQ(Applied(0), "preset Low");
  // No edition without its editor: reported, nothing dispatched, the tab left alone.
  sink.Clear();
  ASSERT_TRUE(Check("AdvancedSwitch", true));
  EXPECT_TRUE(sink.Has("_pCustomEditor"));
  EXPECT_EQ(started->count, 0);
  EXPECT_EQ(ctl->GetActiveRenderModeTabIndex(), 0);
  // The ray-tracing editor the template has was never taken: no ray-tracing edition either.
  ASSERT_TRUE(GIEditor());
  sink.Clear();
  EXPECT_EQ(ctl->GetEditorFrame(Q::GIStaticMode, false), nullptr);
  EXPECT_TRUE(sink.Has("_pGICustomEditor"));
  EXPECT_EQ(started->count, 0);

  // Though the association stopped early, the controller follows the viewer's end.
  EXPECT_EQ(ViewerSubscriptions(), 3);
  viewer->Destroy();
  viewer = KORRef<KORVizViewer>();
  sink.Clear();
  ASSERT_TRUE(Pick("StaticCombo", "High"));
  EXPECT_TRUE(sink.Has("_pViewer"));
}

TEST_F(NewControllerFaultsInOwnProcess, ARayTracingEditorAloneIsLetGoWithTheViewer) {
  VQM_NEEDS_OWN_PROCESS("VQM_RESOURCE_PATH");
  KORCapturingFailureSink sink;
  MakeWithStyle("RayTracingEditorOnly");
  EXPECT_TRUE(sink.Has("_pCustomEditor"));
  EXPECT_FALSE(sink.Has("_pGICustomEditor"));
  EXPECT_EQ(ViewerSubscriptions(), 3);
  viewer->Destroy();
  viewer = KORRef<KORVizViewer>();
  // The ray-tracing editor refreshes its groups on every repository change; it must not find
  // the viewer that is gone.
  ASSERT_TRUE(Pick("UseCaseCombo", "Interior"));
  GIEditor()->UpdateUI(false);
  EXPECT_TRUE(sink.Has("_pViewer"));
}

// Without static tools nothing is subscribed after the report, the rasterizer list is empty,
// and the viewer's end is still followed.
TEST_F(NewControllerFaults, WithoutStaticToolsTheControllerStillLetsTheViewerGo) {
  VQM_NEEDS_OWN_PROCESS();
  UseCatalog("catalog/no-static-tools.json");
  KORCapturingFailureSink sink;
  Make();
  EXPECT_EQ(sink.IndexOf("pStaticTools"), 0);
  EXPECT_EQ(VisQualityTools::GetTools(1)->GetSubscriptionCount(VisQualityTools::PRESET_MODIFIED), 0);
  EXPECT_EQ(VisQualityTools::GetTools(2)->GetSubscriptionCount(VisQualityTools::RENDERMODE_MODIFIED), 0);
  EXPECT_EQ(Combo("StaticCombo")->GetLineCount(), 0);
  ASSERT_GT(Combo("UseCaseCombo")->GetLineCount(), 0);

  sink.Clear();
  viewer->Destroy();
  EXPECT_TRUE(sink.Has("pStaticTools"));
  EXPECT_EQ(ViewerSubscriptions(), 0);
  viewer = KORRef<KORVizViewer>();
  // Without a viewer the advanced display starts no edition.
  ASSERT_TRUE(Check("AdvancedSwitch", true));
  EXPECT_TRUE(ctl->GetAdvancedMode());
  EXPECT_EQ(started->count, 0);
}

// A style name the file does not have: the controller is still made and associated, without
// any of its children.
TEST_F(NewControllerFaults, AMissingStyleLeavesAControllerWithoutChildren) {
  KORCapturingFailureSink sink;
  MakeWithStyle("NoSuchStyle");
  ASSERT_TRUE(ctl);
  EXPECT_EQ(sink.Count("pWidget"), 5);  // four combos and "PresetEditor"
  EXPECT_TRUE(sink.Has("_pGICustomEditor"));
  EXPECT_EQ(ViewerSubscriptions(), 3);
  EXPECT_EQ(ctl->GetEditorFrame(Q::StaticMode, false), nullptr);
}

TEST_F(NewControllerFaultsInOwnProcess, WithoutAnEventFactoryTheEditionEventsAreReported) {
  VQM_NEEDS_OWN_PROCESS("KOR_NO_EVENT_FACTORY");
  KORCapturingFailureSink sink;
  EXPECT_EQ(Ctl::CustomEditionStarted(), nullptr);
  EXPECT_EQ(Ctl::CustomEditionEnded(), nullptr);
  EXPECT_EQ(sink.Count("pEventFactory"), 2);
  Make();
  sink.Clear();
  ASSERT_TRUE(Check("AdvancedSwitch", true));
  EXPECT_TRUE(ctl->GetAdvancedMode());
  EXPECT_TRUE(sink.Has("Dispatch(event)"));
}
