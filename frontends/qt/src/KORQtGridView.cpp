/*
 * Makes a QGridLayout anew from the toolkit's cell constraints. A first pass groups the children
 * by row and column and notes the columns to stretch; a second places each group, a lone child
 * straight in the grid and several in a horizontal box inside the cell. In a shared cell the first
 * child's constraints give the spans, and vertical attachments are not used.
 */
#include "KORQtGridView.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "kor/KORVidLayGrid.h"

namespace {
Qt::Alignment AlignmentOf(const KORVidLayGridConstraints& iCell) {
  Qt::Alignment alignment;
  // An axis left without a flag makes the widget fill it. Attached left, right and top gives
  // AlignTop alone: full width, own height.
  if (!(iCell.attachLeft && iCell.attachRight)) alignment |= iCell.attachRight ? Qt::AlignRight : Qt::AlignLeft;
  if (!(iCell.attachTop && iCell.attachBottom))
    alignment |= iCell.attachTop ? Qt::AlignTop : iCell.attachBottom ? Qt::AlignBottom : Qt::AlignVCenter;
  return alignment;
}
}  // namespace

void KORQtGridView::Apply(const char* iName) {
  // Build calls Relayout just before Refresh(nullptr), so a null name needs no second layout here.
  if (iName && Wants(iName, "CellSpacing")) Relayout();
}

void KORQtGridView::LayOut(const std::vector<KORQtView*>& iChildren) {
  const auto* grid = static_cast<const KORVidLayGrid*>(Toolkit());
  QWidget* content = Widget();
  delete content->layout();
  auto* layout = new QGridLayout(content);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(grid->GetCellSpacing());

  std::map<std::pair<int, int>, std::vector<KORQtView*>> cells;  // (row, column), in insertion order
  std::set<int> filledColumns;
  int columns = 0;
  for (KORQtView* child : iChildren) {
    const KORVidLayGridConstraints cell = grid->GetGridConstraints(child->Toolkit());
    cells[{cell.row, cell.column}].push_back(child);
    if (cell.attachLeft && cell.attachRight) filledColumns.insert(cell.column);
    // Ends as the first column past all the cells: a child in column 2 spanning 2 gives 4, and
    // column 4 takes the spare room if no column is filled.
    columns = std::max(columns, cell.column + cell.columnSpan);
  }
  // The room left over goes to the columns whose children fill their cells, else past the last.
  for (int column : filledColumns) layout->setColumnStretch(column, 1);
  if (filledColumns.empty()) layout->setColumnStretch(columns, 1);
  for (const auto& [position, occupants] : cells) {
    const KORVidLayGridConstraints first = grid->GetGridConstraints(occupants.front()->Toolkit());
    if (occupants.size() == 1) {
      layout->addWidget(occupants.front()->Widget(), first.row, first.column, first.rowSpan, first.columnSpan,
                        AlignmentOf(first));
      continue;
    }
    auto* shared = new QHBoxLayout;
    // Right-attached children wait here until the others are in. A left, B right and C left, none
    // filling, end up as A, C, stretch, B.
    std::vector<KORQtView*> right;
    bool fills = false;
    for (KORQtView* occupant : occupants) {
      const KORVidLayGridConstraints cell = grid->GetGridConstraints(occupant->Toolkit());
      const bool fill = cell.attachLeft && cell.attachRight;
      fills = fills || fill;
      if (cell.attachRight && !fill)
        right.push_back(occupant);
      else
        shared->addWidget(occupant->Widget(), fill ? 1 : 0);
    }
    // A child that fills has stretch 1 already; another stretch would take part of its room.
    if (!fills) shared->addStretch(1);
    for (KORQtView* occupant : right) shared->addWidget(occupant->Widget());
    layout->addLayout(shared, first.row, first.column, first.rowSpan, first.columnSpan);
  }
}
