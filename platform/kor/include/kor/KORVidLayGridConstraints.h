#pragma once
// A child's cell in a grid: column, row, column span, row span, then whether it is attached to
// the cell's left, right, top and bottom sides (both sides of an axis: it fills the cell along
// it). Two children may share a cell, told apart by their attachments (a label on the left, a
// combo on the right).
#include "kor/KORVidLayConstraints.h"

class KORVidLayGridConstraints : public KORVidLayConstraints {
 public:
  KORVidLayGridConstraints(int iColumn = 0, int iRow = 0, int iColumnSpan = 1, int iRowSpan = 1,
                           bool iAttachLeft = false, bool iAttachRight = false, bool iAttachTop = false,
                           bool iAttachBottom = false)
      : column(iColumn),
        row(iRow),
        columnSpan(iColumnSpan),
        rowSpan(iRowSpan),
        attachLeft(iAttachLeft),
        attachRight(iAttachRight),
        attachTop(iAttachTop),
        attachBottom(iAttachBottom) {}

  std::unique_ptr<KORVidLayConstraints> Clone() const override;
  friend bool operator==(const KORVidLayGridConstraints& a, const KORVidLayGridConstraints& b) {
    return a.column == b.column && a.row == b.row && a.columnSpan == b.columnSpan && a.rowSpan == b.rowSpan &&
           a.attachLeft == b.attachLeft && a.attachRight == b.attachRight && a.attachTop == b.attachTop &&
           a.attachBottom == b.attachBottom;
  }

  int column;
  int row;
  int columnSpan;
  int rowSpan;
  bool attachLeft;
  bool attachRight;
  bool attachTop;
  bool attachBottom;
};
