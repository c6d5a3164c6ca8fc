/*
 * Loads a small catalogue and opens an in-memory repository before each test, then builds
 * old-editor frames or single parameter widgets for it. Groups and parameters are found by
 * catalogue name with a recursive search of the widget tree, and the controls inside them by
 * template name. Failed checks in the library land in the fixture's sink, where a test can look
 * for the text of a condition.
 */
#pragma once
// The old preset editor as a user meets it: its widgets built from the library's style files
// against a small catalogue, driven through the controls of their templates.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "VisQualityEditorFrame.h"
#include "VisQualityParamGroupUI.h"
#include "VisQualityParamUI.h"
#include "kor/ControlTestSupport.h"
#include "kor/KORCapturingFailureSink.h"
#include "kor/KORMsgCatalog.h"
#include "kor/KORVidCtlButton.h"
#include "kor/KORVidCtlSlider.h"
#include "library/WidgetTestSupport.h"
#include "support/TestFixtures.h"
#include "visquality/VisQualityBackEnd.h"
#include "visquality/VisQualityRepository.h"
#include "visquality/VisQualityTools.h"

// The widget is handed to DestroyWidget at the end of its scope instead of being deleted directly.
template <class W>
using WidgetPtr = std::unique_ptr<W, DestroyWidget>;

template <class W>
W* NamedChild(const KORVidCtl* iOwner, const char* iName) {
  return KORCast<W>(iOwner->TryRetrieveSypNamedObject(iName));
}

// The catalogue of tests/fixtures/catalog/old-editor-quality.json and an empty repository.
class OldEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(VisQualityBackEnd::LoadCatalog(TestFixturePath("catalog/old-editor-quality.json")));
    VisQualityRepository::Open(":memory:");
  }

  static WidgetPtr<VisQualityParamUI> MakeParam(const char* iName,
                                                VisQuality::RenderMode iMode = VisQuality::StaticMode,
                                                const char* iStyle = "Default") {
    return WidgetPtr<VisQualityParamUI>(VisQualityParamUI::Create(iName, iMode, iStyle));
  }

  static WidgetPtr<VisQualityEditorFrame> MakeFrame(VisQuality::RenderMode iMode) {
    VisQualityData data;
    // GIStaticMode has no Default preset in this catalogue, so such a frame starts with whatever
    // the lookup leaves in data.
    VisQualityTools::FindPreset(VisQuality::Default, iMode, &data);
    return WidgetPtr<VisQualityEditorFrame>(VisQualityEditorFrame::CreatePresetEditorFrame(data, iMode));
  }

  // The parameter UI of that name among the frame's groups.
  static VisQualityParamUI* ParamOf(KORVidWidget* iRoot, const std::string& iName) {
    // The root is tested before its children, so a search may start at a group as well as at a
    // frame. The first match in depth-first order wins, and null means no match.
    if (auto* param = KORCast<VisQualityParamUI>(iRoot); param && param->GetParamName().str() == iName) return param;
    for (int i = 0; i < iRoot->GetChildCount(); ++i)
      if (VisQualityParamUI* found = ParamOf(iRoot->GetChild(i), iName)) return found;
    return nullptr;
  }
  static VisQualityParamGroupUI* GroupOf(KORVidWidget* iRoot, const std::string& iName) {
    if (auto* group = KORCast<VisQualityParamGroupUI>(iRoot); group && group->GetGroupName().str() == iName)
      return group;
    for (int i = 0; i < iRoot->GetChildCount(); ++i)
      if (VisQualityParamGroupUI* found = GroupOf(iRoot->GetChild(i), iName)) return found;
    return nullptr;
  }

  static std::string Value(const VisQualityData& iData, const char* iName) {
    KORUnicodeString value;
    // GetValue returns 0 on success; the marker keeps a missing entry apart from an empty value.
    return iData.GetValue(iName, value) == 0 ? value.str() : "<none>";
  }

  KORCapturingFailureSink _failures;
};
