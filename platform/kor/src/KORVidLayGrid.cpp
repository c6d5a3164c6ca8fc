/*
 * Provides a grid container whose children carry a cell position, spans and edge attachments as
 * constraints. The constraints are stored by the collection base class and read back here as grid
 * constraints. When a child comes with placement attributes, these are read into a cell, which is
 * then handed on together with the child.
 */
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
  // The cast gives null both for a child without constraints and for constraints of another type;
  // either way the caller receives default grid constraints by value.
  const auto* constraints = dynamic_cast<const KORVidLayGridConstraints*>(GetConstraints(iChild));
  return constraints ? *constraints : KORVidLayGridConstraints();
}

bool KORVidLayGrid::IsPlacementAttribute(std::string_view iName) const {
  // Keep these names in step with those read in AppendPlacedChild: a name missing here is not
  // recognized as a placement attribute.
  static const char* const names[] = {"col",        "row",         "colSpan",   "rowSpan",
                                      "attachLeft", "attachRight", "attachTop", "attachBottom"};
  for (const char* name : names)
    if (iName == name) return true;
  return false;
}

bool KORVidLayGrid::AppendPlacedChild(KORVidWidget* iChild, const KORSYPPlacement& iPlacement, std::string& oFault) {
  KORVidLayGridConstraints cell;
  ReadInt(iPlacement, "col", cell.column, oFault);
  ReadInt(iPlacement, "row", cell.row, oFault);
  ReadInt(iPlacement, "colSpan", cell.columnSpan, oFault);
  ReadInt(iPlacement, "rowSpan", cell.rowSpan, oFault);
  ReadBool(iPlacement, "attachLeft", cell.attachLeft, oFault);
  ReadBool(iPlacement, "attachRight", cell.attachRight, oFault);
  ReadBool(iPlacement, "attachTop", cell.attachTop, oFault);
  ReadBool(iPlacement, "attachBottom", cell.attachBottom, oFault);
  // The child is handed on even after a read has reported a fault; the result only tells whether
  // oFault is empty. Text that was in it before the call therefore also makes the answer false.
  Add(iChild, cell);
  return oFault.empty();
}
