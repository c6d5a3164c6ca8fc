/*
 * A window whose style and options are given at construction and published as properties without
 * setters.
 */
#include "kor/KORVidFraPanel.h"

#include "kor/KORCommand.h"
#include "kor/KORDictionary.h"
#include "kor/KORSYPMetaClassBuilder.h"

KOR_DEFINE_METACLASS(KORVidFraPanel, KORVidFraWindow, "KOR")

namespace {
[[maybe_unused]] const bool kBuilderRegistered =
    (KORDictionary::Register("KORVidFraPanelSYPMetaClassBuilder", &KORVidFraPanel::CreateSYPMetaClassBuilder), true);
}

KORSYPMetaClassBuilder* KORVidFraPanel::CreateSYPMetaClassBuilder() {
  using C = KORVidFraPanel;
  auto* builder = new KORSYPMetaClassBuilder("KORVidFraPanel", "KORVidFraWindow");
  builder->AddProperty<C>("PanelStyle", &C::GetPanelStyle);
  builder->AddProperty<C>("PanelOptions", &C::GetPanelOptions);
  // Objects made by the builder have no parent command and start with style 2 and options 0; other
  // values have to be passed to the constructor.
  builder->SetCreateFunction([]() -> KORBaseUnknown* { return new C(nullptr, KORString(), 2, 0); });
  return builder;
}

KORVidFraPanel::KORVidFraPanel(KORCommand* iParent, const KORString& iName, int iStyle, int iOptions)
    : KORVidFraWindow(iParent, iName), _style(iStyle), _options(iOptions) {}
