/*
 * Collects the bindings of a template instance and owns them; null pointers are dropped instead of
 * stored.
 */
#include "kor/KORSypTemplateInstance.h"

#include "kor/KORSypBinding.h"

KORSypTemplateInstance::KORSypTemplateInstance() = default;
KORSypTemplateInstance::~KORSypTemplateInstance() = default;

void KORSypTemplateInstance::AddBinding(std::unique_ptr<KORSypBinding> iBinding) {
  if (iBinding) _bindings.push_back(std::move(iBinding));
}
