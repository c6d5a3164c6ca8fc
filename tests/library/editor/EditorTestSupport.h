/*
 * Provides the fixture for tests that work an editor frame through its controls. SetUp loads a
 * catalogue and opens a new repository, then MakeFrame builds a frame on the shared viewer and
 * attaches a probe that records the frame's flags during each modification event. The static
 * helpers find groups, parameters, lines and dialogs by name. The probe member belongs to the
 * frame made last, while earlier frames stay alive until TearDown.
 */
#pragma once
// Editor frames as the controller leaves them to the user: built from the library's style on a
// small catalogue, associated with a viewer, in a render mode, with their stored presets loaded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VisNewQualityEditorFrame.h"
#include "VisNewQualityParamGroupUI.h"
#include "VisNewQualityParamUI.h"
#include "VisVQMResources.h"
#include "kor/ControlTestSupport.h"
#include "kor/KORCapturingFailureSink.h"
#include "kor/KORDelayedDestruction.h"
#include "kor/KORRef.h"
#include "kor/KORSYPEventHandler.h"
#include "kor/KORVidCtlButton.h"
#include "kor/KORVidCtlSimpleCombo.h"
#include "kor/KORVidFraDialog.h"
#include "kor/KORVidLayStack.h"
#include "support/TestFixtures.h"
#include "visquality/KORVizViewer.h"
#include "visquality/VisQualityBackEnd.h"
#include "visquality/VisQualityRepository.h"

// What a PresetModified handler sees during the event.
struct SeenFlags {
  bool staticModified;
  bool dynamicModified;
  bool linkModified;
  bool save;
  bool remove;
  // Lets a test compare all five flags at once, so an unexpected extra flag fails too.
  friend bool operator==(const SeenFlags&, const SeenFlags&) = default;
};

class PresetModifiedProbe : public KORSYPEventHandler {
 public:
  void Invoke(KORBaseUnknown* iSender, KORSYPEventArgs*) override {
    auto* frame = KORCast<VisNewQualityEditorFrame>(iSender);
    // The flags are copied during the event because the frame clears them afterwards. Their order
    // has to follow the declaration of SeenFlags.
    seen.push_back({frame->isStaticValueModified(), frame->isDynamicValueModified(), frame->isPresetLinkModified(),
                    frame->GetSavePreset(), frame->GetDeletePreset()});
  }
  std::vector<SeenFlags> seen;
};

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override { UseCatalog("catalog/editor-quality.json"); }

  // Before any frame: the preset lists are built from the first catalogue of the process.
  void UseCatalog(const std::string& iCatalog) {
    // A failed load leaves this helper at once, and when SetUp made the call the test body does
    // not run.
    ASSERT_TRUE(VisQualityBackEnd::LoadCatalog(TestFixturePath(iCatalog)));
    VisQualityRepository::Open(":memory:");
    VisVQMResources::Init();
    // Loading a second catalogue keeps the viewer that earlier frames may be using.
    if (!viewer) viewer = KORRef<KORVizViewer>::Adopt(KORVizViewer::Create("V"));
  }

  void TearDown() override {
    // All requests come first and one Perform then destroys the frames. The viewer, a member of
    // the fixture, outlives them.
    for (VisNewQualityEditorFrame* frame : frames) frame->RequestDelayedDestruction();
    KORDelayedDestruction::Perform();
  }

  // GI frames get GIMode before their style, as the controller's template gives it.
  VisNewQualityEditorFrame* MakeFrame(VisQuality::RenderMode iMode, bool iLoad = true) {
    auto* frame = new VisNewQualityEditorFrame(VisQuality::NoMode);
    frames.push_back(frame);
    if (VisQuality::IsGIMode(iMode)) frame->SetGIMode(true);
    frame->SetCustomStyle("VisNewQualityManagementCtl_Def", "Default");
    frame->AssociateViewer(viewer.get());
    frame->SetRenderMode(iMode);
    probe = KORRef<PresetModifiedProbe>::Adopt(new PresetModifiedProbe);
    frame->AddHandler(VisNewQualityEditorFrame::PresetModified(), probe.get());
    // Without loading, the frame has its controls but no values, the state before its owner
    // supplies them.
    if (iLoad) {
      if (VisQuality::IsGIMode(iMode))
        frame->UpdateGIAdvancedPresetID();
      else if (iMode == VisQuality::VRMode)
        frame->UpdateVRAdvancedPresetID();
      else
        frame->UpdateAdvancedPresetID();
    }
    // Drops events raised while loading, so tests count only their own edits.
    probe->seen.clear();
    return frame;
  }

  template <class W>
  static W* Child(const KORVidCtl* iOwner, const char* iName) {
    return KORCast<W>(iOwner->TryRetrieveSypNamedObject(iName));
  }

  static VisNewQualityParamGroupUI* Group(VisNewQualityEditorFrame* iFrame, const char* iName) {
    auto* stack = KORCast<KORVidLayStack>(iFrame->GetGroupUI());
    // A frame without a stack skips the loop and yields null, as does an unknown name.
    for (int i = 0; stack && i < stack->GetChildCount(); ++i)
      if (auto* group = KORCast<VisNewQualityParamGroupUI>(stack->GetChild(i)); group && group->GetGroupName() == iName)
        return group;
    return nullptr;
  }

  static VisNewQualityParamUI* Param(VisNewQualityParamGroupUI* iGroup, const char* iName) {
    auto* grid = iGroup->GetParamUI();
    for (int i = 0; grid && i < grid->GetChildCount(); ++i)
      if (auto* param = KORCast<VisNewQualityParamUI>(grid->GetChild(i)); param && param->GetParamName() == iName)
        return param;
    return nullptr;
  }

  static std::string Value(const VisQualityData& iData, const char* iName) {
    KORUnicodeString value;
    // GetValue returns 0 on success. The marker keeps a missing parameter apart from one with an
    // empty value.
    return iData.GetValue(iName, value) == 0 ? value.str() : "<absent>";
  }

  static int IndexOf(const KORVidCtlSimpleCombo* iCombo, const char* iText) {
    for (int i = 0; i < iCombo->GetLineCount(); ++i)
      if (iCombo->GetLine(i) == iText) return i;
    return -1;
  }

  // The dialog the frame opened, as the user sees it.
  static KORVidFraDialog* OpenDialog(const char* iName) {
    // A closed dialog can stay in the window list until delayed destruction runs, so hidden or
    // doomed ones are passed over.
    for (KORVidWidget* window : KORVidWidget::GetWindows())
      if (auto* dialog = KORCast<KORVidFraDialog>(window);
          dialog && dialog->GetName() == iName && dialog->GetVisibleFlag() && !dialog->IsDestructionRequested())
        return dialog;
    return nullptr;
  }

  template <class W>
  static W* DialogChild(KORVidFraDialog* iDialog, const char* iName) {
    KORVidWidget* grid = iDialog->GetApplicativeWidget();
    for (int i = 0; grid && i < grid->GetChildCount(); ++i)
      if (grid->GetChild(i)->GetName() == iName) return KORCast<W>(grid->GetChild(i));
    return nullptr;
  }

  // Declared first and so destroyed last, after the members below have gone.
  KORCapturingFailureSink failures;
  KORRef<KORVizViewer> viewer;
  KORRef<PresetModifiedProbe> probe;
  std::vector<VisNewQualityEditorFrame*> frames;
};
