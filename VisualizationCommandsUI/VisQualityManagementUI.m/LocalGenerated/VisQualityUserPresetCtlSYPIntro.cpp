/*
 * Publishes VisQualityUserPresetCtl by name, with a writable name, an invalid flag and handlers to
 * delete and edit. Registration stores only the builder function's address.
 */
#include "VisQualityUserPresetCtlSYPIntro.h"

#include "VisQualityUserPresetCtl.h"
#include "kor/KORDictionary.h"
#include "kor/KORSYPMetaClassBuilder.h"

KORSYPMetaClassBuilder* VisQualityUserPresetCtl::CreateSYPMetaClassBuilder() {
  using C = VisQualityUserPresetCtl;
  auto* builder = new KORSYPMetaClassBuilder("VisQualityUserPresetCtl", "KORVidCtl");
  builder->AddIntBoolProperty<C>("InvalidFlag", &C::GetInvalidFlag, &C::SetInvalidFlag);
  builder->AddProperty<C>("Name", &C::GetName, &C::SetName);
  builder->AddHandler<C>("Delete", &C::Delete);
  builder->AddHandler<C>("Edit", &C::Edit);
  // The null pointer and empty string are used because the factory has nothing to pass to the
  // constructor.
  builder->SetCreateFunction([]() -> KORBaseUnknown* { return new C(nullptr, KORString()); });
  return builder;
}

void VisQualityUserPresetCtlSYPIntroRegister() {
  KORDictionary::Register("VisQualityUserPresetCtlSYPMetaClassBuilder",
                          &VisQualityUserPresetCtl::CreateSYPMetaClassBuilder);
}
