#pragma once
// Children in cells (KORVidLayGridConstraints). Cells may be shared and rows left empty; the
// children keep the order in which they were added.
//
// Properties: "CellSpacing" (int, between cells). In a template a child gives its cell with the
// placement attributes col, row, colSpan, rowSpan, attachLeft, attachRight, attachTop, attachBottom.
#include "kor/KORSYPChildPlacement.h"
#include "kor/KORVidLayCollection.h"
#include "kor/KORVidLayGridConstraints.h"

class KORVidLayGrid : public KORVidLayCollection, public KORSYPChildPlacement {
  KOR_DECLARE_METACLASS(KORVidLayGrid)
 public:
  explicit KORVidLayGrid(KORBaseUnknown* iParent = nullptr, const KORString& iName = KORString());

  void SetCellSpacing(int iSpacing);
  int GetCellSpacing() const { return _cellSpacing; }

  // The grid takes the child's ownership reference.
  void Add(KORVidWidget* iChild, const KORVidLayGridConstraints& iConstraints) { AddChild(iChild, iConstraints); }
  // The child's cell, the default one (0, 0, 1, 1, no attachment) when it was placed without.
  KORVidLayGridConstraints GetGridConstraints(const KORVidWidget* iChild) const;

  bool IsPlacementAttribute(std::string_view iName) const override;
  bool AppendPlacedChild(KORVidWidget* iChild, const KORSYPPlacement& iPlacement, std::string& oFault) override;

  static KORSYPMetaClassBuilder* CreateSYPMetaClassBuilder();

 protected:
  ~KORVidLayGrid() override = default;

 private:
  int _cellSpacing = 0;
};
