/*
 * Publishes VisQualityUserSettingCtl by name: a read-only flag for adding a preset and three
 * command handlers. Registration passes the builder function's address without calling it.
 */
#include "VisQualityUserSettingCtlSYPIntro.h"

#include "VisQualityUserSettingCtl.h"
#include "kor/KORDictionary.h"
#include "kor/KORSYPMetaClassBuilder.h"

KORSYPMetaClassBuilder* VisQualityUserSettingCtl::CreateSYPMetaClassBuilder() {
  using C = VisQualityUserSettingCtl;
  // The second name is KORVidCtlTweakerint here, while the library's other tables shown alongside
  // pass KORVidCtl; keep this when copying a table.
  auto* builder = new KORSYPMetaClassBuilder("VisQualityUserSettingCtl", "KORVidCtlTweakerint");
  builder->AddIntBoolProperty<C>("CanAddNewUserPreset", &C::GetCanAddNewUserPreset);
  builder->AddHandler<C>("EditStaticOverride", &C::EditStaticOverride);
  builder->AddHandler<C>("EditDynamicOverride", &C::EditDynamicOverride);
  builder->AddHandler<C>("AddUserPreset", &C::AddUserPreset);
  builder->SetCreateFunction([]() -> KORBaseUnknown* { return new C; });
  return builder;
}

void VisQualityUserSettingCtlSYPIntroRegister() {
  KORDictionary::Register("VisQualityUserSettingCtlSYPMetaClassBuilder",
                          &VisQualityUserSettingCtl::CreateSYPMetaClassBuilder);
}
