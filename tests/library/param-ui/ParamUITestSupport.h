#pragma once
// Parameter UIs as a user meets them: created from the library's style file against a small
// catalogue, driven through the controls of their template.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "VisNewQualityParamUI.h"
#include "kor/ControlTestSupport.h"
#include "kor/KORVidCtlSlider.h"
#include "library/WidgetTestSupport.h"
#include "support/TestFixtures.h"
#include "visquality/VisQualityBackEnd.h"
#include "visquality/VisQualityRepository.h"

using ParamUIPtr = std::unique_ptr<VisNewQualityParamUI, DestroyWidget>;

// The catalogue of tests/fixtures/catalog/param-ui-quality.json and an empty repository.
class ParamUITest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(VisQualityBackEnd::LoadCatalog(TestFixturePath("catalog/param-ui-quality.json")));
    VisQualityRepository::Open(":memory:");
  }

  static ParamUIPtr Make(const char* iName, VisQuality::RenderMode iMode = VisQuality::StaticMode) {
    return ParamUIPtr(VisNewQualityParamUI::Create(iName, iMode, "Default"));
  }

  template <class W>
  static W* Child(const VisNewQualityParamUI* iUI, const char* iName) {
    return KORCast<W>(iUI->TryRetrieveSypNamedObject(iName));
  }

  static std::string Slider(const VisNewQualityParamUI* iUI, const char* iName) {
    const auto* slider = Child<KORVidCtlSlider>(iUI, iName);
    return slider ? slider->GetDumpValue().str() : "<none>";
  }
};
