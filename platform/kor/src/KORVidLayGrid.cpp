#include "kor/KORVidLayGrid.h"

#include "kor/KORDictionary.h"
#include "kor/KORSYPMetaClassBuilder.h"
#include "kor/KORVidControlRules.h"

KOR_DEFINE_METACLASS(KORVidLayGrid, KORVidLayCollection, "KOR")

namespace {
[[maybe_unused]] const bool kBuilderRegistered =
    (KORDictionary::Register("KORVidLayGridSYPMetaClassBuilder", &KORVidLayGrid::CreateSYPMetaClassBuilder), true);
}

KORSYPMetaClassBuilder* KORVidLayGrid::CreateSYPMetaClassBuilder() {
  using C = KORVidLayGrid;
  auto* builder = new KORSYPMetaClassBuilder("KORVidLayGrid", "KORVidLayCollection");
  builder->AddProperty<C>("CellSpacing", &C::GetCellSpacing, &C::SetCellSpacing);
  builder->SetCreateFunction([]() -> KORBaseUnknown* { return new C(); });
  return builder;
}

KORVidLayGrid::KORVidLayGrid(KORBaseUnknown* iParent, const KORString& iName) : KORVidLayCollection(iParent, iName) {}

void KORVidLayGrid::SetCellSpacing(int iSpacing) {
  KORVidControlRules::Assign(this, _cellSpacing, iSpacing, "CellSpacing");
}

KORVidLayGridConstraints KORVidLayGrid::GetGridConstraints(const KORVidWidget* iChild) const {
  const auto* constraints = dynamic_cast<const KORVidLayGridConstraints*>(GetConstraints(iChild));
  return constraints ? *constraints : KORVidLayGridConstraints();
}
