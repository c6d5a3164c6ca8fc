/*
 * Provides a container that stacks its children, with an orientation and an append policy as
 * published properties. A child is added with stack constraints, given either directly or as an
 * "attachment" placement attribute, and both ways end in the collection's AddChild, which keeps a
 * clone.
 */
#include "kor/KORVidLayStack.h"

#include "kor/KORDictionary.h"
#include "kor/KORSYPMetaClassBuilder.h"
#include "kor/KORVidControlRules.h"

KOR_DEFINE_METACLASS(KORVidLayStack, KORVidLayCollection, "KOR")

namespace {
[[maybe_unused]] const bool kBuilderRegistered =
    (KORDictionary::Register("KORVidLayStackSYPMetaClassBuilder", &KORVidLayStack::CreateSYPMetaClassBuilder), true);
}

KORSYPMetaClassBuilder* KORVidLayStack::CreateSYPMetaClassBuilder() {
  using C = KORVidLayStack;
  auto* builder = new KORSYPMetaClassBuilder("KORVidLayStack", "KORVidLayCollection");
  builder->AddProperty<C>("Orientation", &C::GetOrientation, &C::SetOrientation);
  builder->AddProperty<C>("AppendPolicy", &C::GetAppendPolicy, &C::SetAppendPolicy);
  builder->SetCreateFunction([]() -> KORBaseUnknown* { return new C(); });
  return builder;
}

KORVidLayStack::KORVidLayStack(KORBaseUnknown* iParent, const KORString& iName) : KORVidLayCollection(iParent, iName) {}

void KORVidLayStack::SetOrientation(int iOrientation) {
  KORVidControlRules::Assign(this, _orientation, iOrientation, "Orientation");
}

void KORVidLayStack::SetAppendPolicy(int iPolicy) {
  KORVidControlRules::Assign(this, _appendPolicy, iPolicy, "AppendPolicy");
}

void KORVidLayStack::Append(KORVidWidget* iChild, const KORVidLayStackConstraints& iConstraints) {
  AddChild(iChild, iConstraints);
}

KORVidLayStackConstraints KORVidLayStack::GetStackConstraints(const KORVidWidget* iChild) const {
  // Asking about a widget that is not in this stack is allowed: the null result passes through the
  // cast and default constraints are returned.
  const auto* constraints = dynamic_cast<const KORVidLayStackConstraints*>(GetConstraints(iChild));
  return constraints ? *constraints : KORVidLayStackConstraints();
}

bool KORVidLayStack::AppendPlacedChild(KORVidWidget* iChild, const KORSYPPlacement& iPlacement, std::string& oFault) {
  // Starts at 0, the value used when the read leaves it untouched.
  int attachment = 0;
  ReadInt(iPlacement, "attachment", attachment, oFault);
  Append(iChild, KORVidLayStackConstraints(attachment));
  // False reports a fault in the attributes, not a missing child: Append has already been called
  // by then.
  return oFault.empty();
}
