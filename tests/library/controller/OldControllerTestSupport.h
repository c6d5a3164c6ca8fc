/*
 * Sets up one controller on one simulated viewer and lets a case act through named child widgets,
 * then read the result from the viewer, the repository or the journal. SetUp loads the catalogue
 * and opens an in-memory repository; the case calls Open before any helper that reaches the
 * controls, since those go through ctl. TearDown ends the controller first and the viewer second.
 * The journal and the repository are static, so they are shared by all that runs in the process.
 */
#pragma once
// The old quality manager as a user meets it: created on a simulated viewer with the library's
// template, driven through the controls of that template.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VisQualityEditorFrame.h"
#include "VisQualityManagementCtl.h"
#include "kor/KORCapturingFailureSink.h"
#include "kor/KORDelayedDestruction.h"
#include "kor/KORVidCtlButton.h"
#include "kor/KORVidCtlCheckBox.h"
#include "kor/KORVidCtlSimpleCombo.h"
#include "support/TestFixtures.h"
#include "visquality/KORVizViewer.h"
#include "visquality/VisQualityBackEnd.h"
#include "visquality/VisQualityJournal.h"
#include "visquality/VisQualityRepository.h"
#include "visquality/VisQualityTools.h"

class OldControllerTest : public ::testing::Test {
 protected:
  static constexpr int kStatic = VisQualityTools::StaticRasterizer;
  static constexpr int kDynamic = VisQualityTools::DynamicRasterizer;
  static constexpr int kGIStatic = VisQualityTools::GIStatic;
  static constexpr int kGIDynamic = VisQualityTools::GIDynamic;
  static constexpr int kGIBatch = VisQualityTools::GIBatch;
  static constexpr int kVR = KORVizViewer::VRSlot;

  void SetUp() override { UseCatalog("catalog/old-controller-quality.json"); }

  void TearDown() override {
    Close();
    if (viewer) viewer->Release();
  }

  void UseCatalog(const char* iCatalog) {
    // ASSERT_TRUE returns from this function alone, so a catalogue that fails to load leaves the
    // repository unopened.
    ASSERT_TRUE(VisQualityBackEnd::LoadCatalog(TestFixturePath(iCatalog)));
    VisQualityRepository::Open(":memory:");
  }

  // The GI section shows only on a ray-traced viewer.
  VisQualityManagementCtl* Open(bool iRayTraced = false) {
    // A viewer that is still there is reused. The controller is not: ctl is overwritten, so a case
    // that opens twice calls Close in between.
    if (!viewer) viewer = KORVizViewer::Create("V1");
    viewer->SetRayTracing(iRayTraced);
    ctl = VisQualityManagementCtl::Create(viewer, "Default");
    // Cleared after the creation, so that Journal() returns only what the case itself causes.
    VisQualityJournal::Clear();
    return ctl;
  }

  void Close() {
    // Lets TearDown call Close again after a case has already closed its controller.
    if (!ctl) return;
    ctl->RequestDelayedDestruction();
    KORDelayedDestruction::Perform();
    ctl = nullptr;
  }

  // The host destroys the viewer.
  void DestroyViewer() {
    viewer->Release();
    // Nulled so that TearDown does not release the viewer a second time, and so that a later Open
    // creates a new one.
    viewer = nullptr;
  }

  template <class W = KORVidWidget>
  W* Child(const char* iName) const {
    // The name must be a child in the template and of class W, because the helpers below use the
    // result directly.
    return KORCast<W>(ctl->TryRetrieveSypNamedObject(iName));
  }
  KORVidCtlSimpleCombo* Combo(const char* iName) const { return Child<KORVidCtlSimpleCombo>(iName); }
  KORVidCtlButton* Button(const char* iName) const { return Child<KORVidCtlButton>(iName); }
  bool Click(const char* iName) const { return Button(iName)->UserClick(); }
  bool Pick(const char* iCombo, int iIndex) const { return Combo(iCombo)->UserSelect(iIndex); }
  bool Shown(const char* iName) const { return Child(iName)->GetVisibleFlag(); }
  std::string Lines(const char* iCombo) const { return Combo(iCombo)->GetItemsText().str(); }
  std::string Applied(int iSlot) const { return viewer->DescribeApplied(iSlot); }

  // Journal lines since the last clear that contain the text.
  static std::vector<std::string> Journal(const std::string& iPart) {
    std::vector<std::string> lines;
    for (const std::string& line : VisQualityJournal::Lines())
      if (line.find(iPart) != std::string::npos) lines.push_back(line);
    return lines;
  }

  KORCapturingFailureSink reports;
  KORVizViewer* viewer = nullptr;
  VisQualityManagementCtl* ctl = nullptr;
};
