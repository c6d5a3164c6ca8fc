#pragma once
// The quality manager as the panel shows it: created from the library's style on a small
// catalogue and a simulated viewer, driven through the controls of its template. Each case runs
// in its own process, so the preset lists are those of its catalogue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VisNewQualityEditorFrame.h"
#include "VisNewQualityManagementCtl.h"
#include "VisNewQualityParamUI.h"
#include "kor/ControlTestSupport.h"
#include "kor/KORCapturingFailureSink.h"
#include "kor/KORDelayedDestruction.h"
#include "kor/KORRef.h"
#include "kor/KORVidCtlButton.h"
#include "kor/KORVidCtlCheckBox.h"
#include "kor/KORVidCtlSimpleCombo.h"
#include "kor/KORVidCtlTab.h"
#include "kor/KORVidFraDialog.h"
#include "kor/KORVidGPLabel.h"
#include "support/TestFixtures.h"
#include "visquality/KORVizViewer.h"
#include "visquality/VisQualityBackEnd.h"
#include "visquality/VisQualityJournal.h"
#include "visquality/VisQualityRepository.h"
#include "visquality/VisQualityTools.h"

class NewControllerTest : public ::testing::Test {
 protected:
  using Q = VisQuality;
  using Ctl = VisNewQualityManagementCtl;

  void SetUp() override { UseCatalog("catalog/controller-quality.json"); }

  void UseCatalog(const std::string& iCatalog) {
    ASSERT_TRUE(VisQualityBackEnd::LoadCatalog(TestFixturePath(iCatalog)));
    VisQualityRepository::Open(":memory:");
    viewer = KORRef<KORVizViewer>::Adopt(KORVizViewer::Create("V"));
  }

  void TearDown() override {
    if (ctl) ctl->RequestDelayedDestruction();
    KORDelayedDestruction::Perform();
  }

  // The controller as the panel creates it, its edition events counted.
  Ctl* Make(KORVizViewer* iViewer) {
    ctl = Ctl::Create(iViewer, "Default");
    started = CountEvents(ctl, Ctl::CustomEditionStarted());
    ended = CountEvents(ctl, Ctl::CustomEditionEnded());
    return ctl;
  }
  Ctl* Make() { return Make(viewer.get()); }

  template <class W>
  W* Child(const char* iName) const {
    return KORCast<W>(ctl->TryRetrieveSypNamedObject(iName));
  }
  template <class W>
  static W* ChildOf(const KORVidCtl* iOwner, const char* iName) {
    return KORCast<W>(iOwner->TryRetrieveSypNamedObject(iName));
  }
  KORVidCtlSimpleCombo* Combo(const char* iName) const { return Child<KORVidCtlSimpleCombo>(iName); }
  VisNewQualityEditorFrame* Editor() const { return Child<VisNewQualityEditorFrame>("PresetEditor"); }
  VisNewQualityEditorFrame* GIEditor() const { return Child<VisNewQualityEditorFrame>("GIPresetEditor"); }

  // Picks the entry shown under that text, as the user does.
  static bool Pick(KORVidCtlSimpleCombo* iCombo, const std::string& iText) {
    for (int i = 0; i < iCombo->GetLineCount(); ++i)
      if (iCombo->GetLine(i).str() == iText) return iCombo->UserSelect(i);
    ADD_FAILURE() << "no entry " << iText << " in " << iCombo->GetItemsText().str();
    return false;
  }
  bool Pick(const char* iCombo, const std::string& iText) const { return Pick(Combo(iCombo), iText); }
  bool Click(const char* iButton) const { return Child<KORVidCtlButton>(iButton)->UserClick(); }
  bool Check(const char* iCheckBox, bool iOn) const { return Child<KORVidCtlCheckBox>(iCheckBox)->UserCheck(iOn); }
  bool SelectTab(int iTab) const { return Child<KORVidCtlTab>("RenderMode")->UserSelectTab(iTab); }

  // What the viewer renders with through a tools type (or KORVizViewer::VRSlot).
  std::string Applied(int iSlot) const { return viewer->DescribeApplied(iSlot); }

  // The first widget of class W below iRoot (itself included) that iMatch accepts.
  template <class W, class Match>
  static W* Find(KORVidWidget* iRoot, Match iMatch) {
    std::vector<KORVidWidget*> pending{iRoot};
    while (!pending.empty()) {
      KORVidWidget* widget = pending.back();
      pending.pop_back();
      if (auto* typed = KORCast<W>(widget); typed && iMatch(typed)) return typed;
      for (int i = 0; i < widget->GetChildCount(); ++i) pending.push_back(widget->GetChild(i));
    }
    return nullptr;
  }
  static VisNewQualityParamUI* Param(VisNewQualityEditorFrame* iEditor, const std::string& iName) {
    return Find<VisNewQualityParamUI>(iEditor,
                                      [&](VisNewQualityParamUI* p) { return p->GetParamName().str() == iName; });
  }
  // Flips a boolean parameter in an editor's static column, as the user clicks it.
  static bool Toggle(VisNewQualityEditorFrame* iEditor, const std::string& iName) {
    auto* box = ChildOf<KORVidCtlCheckBox>(Param(iEditor, iName), "BoolCheckBox");
    return box && box->UserCheck(!box->GetCheckState());
  }
  // The dialog an editor opened, as the user sees it.
  static KORVidFraDialog* OpenDialog(const char* iName) {
    for (KORVidWidget* window : KORVidWidget::GetWindows())
      if (auto* dialog = KORCast<KORVidFraDialog>(window);
          dialog && dialog->GetName() == iName && !dialog->IsDestructionRequested())
        return dialog;
    return nullptr;
  }

  int ViewerSubscriptions() const {
    return viewer->GetSubscriptionCount(KORVizViewer::VIEWER_VIEWMODE_CHANGED) +
           viewer->GetSubscriptionCount(KORVizViewer::VIEWER_BACKGROUND_CHANGED) +
           viewer->GetSubscriptionCount(KORVizViewer::VIEWER_DESTROYED);
  }

  static bool JournalHas(const std::string& iPart) {
    for (const std::string& line : VisQualityJournal::Lines())
      if (line.find(iPart) != std::string::npos) return true;
    return false;
  }

  // Ends the controller, as its panel does, before a case makes another.
  void Drop() {
    ctl->RequestDelayedDestruction();
    KORDelayedDestruction::Perform();
    ctl = nullptr;
  }

  static int JournalCount(const std::string& iLine) {
    int count = 0;
    for (const std::string& line : VisQualityJournal::Lines()) count += line == iLine;
    return count;
  }

  KORRef<KORVizViewer> viewer;
  Ctl* ctl = nullptr;
  KORRef<CountingHandler> started;
  KORRef<CountingHandler> ended;
};
