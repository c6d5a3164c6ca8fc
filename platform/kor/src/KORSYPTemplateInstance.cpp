#include "kor/KORSYPTemplateInstance.h"

#include "kor/KORSYPBinding.h"

KORSYPTemplateInstance::KORSYPTemplateInstance() = default;
KORSYPTemplateInstance::~KORSYPTemplateInstance() = default;

void KORSYPTemplateInstance::AddBinding(std::unique_ptr<KORSYPBinding> iBinding) {
  if (iBinding) _bindings.push_back(std::move(iBinding));
}
