// A viewer and its panel destroyed from inside a handler of the panel's own controls: nothing
// reaches either afterwards (the sanitizer build checks for use after free and leaks).
#include "PanelTestSupport.h"
#include "kor/KORBaseUnknown_WR.h"
#include "kor/KORRef.h"
#include "kor/KORSYPWeakMethodHandler.h"
#include "kor/KORVidCtlCheckBox.h"

TEST_F(PanelTest, AViewerAndItsPanelDestroyedInsideAControlsHandlerAreNotReachedAfter) {
  KORVidFraPanel* panel = Start(viewer.get(), true);
  auto* controller = KORCast<KORVidCtl>(static_cast<KORVidFraWindow*>(panel)->GetApplicativeWidget());
  auto* advanced = KORCast<KORVidCtlCheckBox>(controller->TryRetrieveSypNamedObject("AdvancedSwitch"));
  ASSERT_NE(advanced, nullptr);
  KORBaseUnknown_WR panelAlive(panel), controllerAlive(controller);
  const auto handler = KORRef<KORSYPWeakMethodHandler>::Adopt(
      new KORSYPWeakMethodHandler(advanced, [this](KORBaseUnknown*, KORBaseUnknown*, KORSYPEventArgs*) {
        KORVizViewer* dying = viewer.get();
        dying->Destroy();
        Panel::Stop(dying);
        viewer = KORRef<KORVizViewer>();
      }));
  advanced->AddHandler(KORVidCtlCheckBox::Toggled(), handler.get());

  advanced->UserCheck(true);
  KORDelayedDestruction::Perform();
  EXPECT_FALSE(panelAlive.IsAlive());
  EXPECT_FALSE(controllerAlive.IsAlive());
}
