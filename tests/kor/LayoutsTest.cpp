/*
 * Exercises the two layouts, a stack and a grid, through their shared collection interface:
 * adding, removing, moving and iterating children. The constraints belong to the pairing of layout
 * and child, so they are asked of the layout and vanish when the child leaves. A layout takes over
 * the creation reference of a child that is added, and Remove gives a reference back to the
 * caller, who must adopt or release it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "kor/KORBaseUnknown_WR.h"
#include "kor/KORRef.h"
#include "kor/KORVidLayGrid.h"
#include "kor/KORVidLayIterator.h"
#include "kor/KORVidLayStack.h"

namespace {
// Drains the iterator until Next gives null. The iterator is adopted because CreateIterator hands
// over a reference. The collected pointers are borrowed and hold nothing alive, so compare them
// while the layout still has its children.
std::vector<const KORVidWidget*> Walk(const KORVidLayCollection* layout) {
  auto iterator = KORRef<KORVidLayIterator>::Adopt(layout->CreateIterator());
  std::vector<const KORVidWidget*> children;
  while (KORVidWidget* child = iterator->Next()) children.push_back(child);
  return children;
}

TEST(Stack, RemovingAChildHandsItBackAlive) {
  auto stack = KORRef<KORVidLayStack>::Adopt(new KORVidLayStack(nullptr, "UserPresetStack"));
  auto* row0 = new KORVidWidget(nullptr, "User0");
  auto* row1 = new KORVidWidget(nullptr, "User1");
  auto* row2 = new KORVidWidget(nullptr, "User2");
  stack->Append(row0);
  stack->Append(row1, KORVidLayStackConstraints(1));
  stack->Append(row2);
  EXPECT_EQ(stack->GetStackConstraints(row1).GetAttachment(), 1);
  EXPECT_EQ(stack->GetStackConstraints(row0).GetAttachment(), 0);

  // Watches row1 without counting as a reference, so it can tell when the last real one goes.
  KORBaseUnknown_WR watch(row1);
  auto removed = KORRef<KORVidWidget>::Adopt(stack->Remove(row1));
  EXPECT_EQ(removed.get(), row1);
  EXPECT_TRUE(watch.IsAlive());
  EXPECT_EQ(row1->GetParentWidget(), nullptr);
  EXPECT_EQ(stack->GetChildCount(), 2);
  EXPECT_EQ(Walk(stack.get()), (std::vector<const KORVidWidget*>{row0, row2}));
  EXPECT_EQ(stack->Remove(row1), nullptr);  // no longer there

  // Assigning an empty reference releases row1, which no layout holds any more.
  removed = KORRef<KORVidWidget>();
  EXPECT_FALSE(watch.IsAlive());  // the caller's reference was the last
}

TEST(Stack, IteratorSkipsChildrenDestroyedMeanwhile) {
  auto stack = KORRef<KORVidLayStack>::Adopt(new KORVidLayStack);
  auto* first = new KORVidWidget(stack.get(), "First");
  auto* second = new KORVidWidget(stack.get(), "Second");
  auto iterator = KORRef<KORVidLayIterator>::Adopt(stack->CreateIterator());
  // Remove returns the reference, and releasing it at once destroys second while the iterator
  // already exists. Next must then give first and end, not reach the dead child.
  stack->Remove(second)->Release();
  EXPECT_EQ(iterator->Next(), first);
  EXPECT_EQ(iterator->Next(), nullptr);
}

TEST(Grid, SharedCellsAndSparseRowsKeepEveryChildInInsertionOrder) {
  auto grid = KORRef<KORVidLayGrid>::Adopt(new KORVidLayGrid(nullptr, "WidgetLaygrid"));
  grid->SetCellSpacing(5);
  auto* label = new KORVidWidget(nullptr, "SettingsToSaveLbl");
  auto* combo = new KORVidWidget(nullptr, "PresetToSave");
  auto* editor = new KORVidWidget(nullptr, "NameEditor");
  const KORVidLayGridConstraints labelCell(0, 0, 1, 1, true, false, false, false);
  const KORVidLayGridConstraints comboCell(0, 0, 1, 1, false, true, false, false);
  // Row 2 follows row 0 directly, so row 1 stays empty; label and combo share cell 0, 0.
  const KORVidLayGridConstraints editorCell(0, 2, 1, 1, true, false, false, false);
  grid->Add(label, labelCell);
  grid->Add(combo, comboCell);
  grid->Add(editor, editorCell);

  EXPECT_EQ(Walk(grid.get()), (std::vector<const KORVidWidget*>{label, combo, editor}));
  EXPECT_EQ(grid->GetGridConstraints(label), labelCell);
  EXPECT_EQ(grid->GetGridConstraints(combo), comboCell);
  EXPECT_EQ(grid->GetGridConstraints(editor).row, 2);
  EXPECT_EQ(grid->GetCellSpacing(), 5);
}

TEST(Grid, AChildMovedToAnotherLayoutTakesNoConstraintsWithIt) {
  auto grid = KORRef<KORVidLayGrid>::Adopt(new KORVidLayGrid);
  auto stack = KORRef<KORVidLayStack>::Adopt(new KORVidLayStack);
  auto* child = new KORVidWidget(nullptr, "Child");
  grid->Add(child, KORVidLayGridConstraints(1, 3, 2, 1, true, true, true, true));
  // Appending to the stack takes the child out of the grid without an explicit Remove. The stack
  // then reports attachment 0, its default, and nothing of the old grid cell.
  stack->Append(child);
  EXPECT_EQ(grid->GetChildCount(), 0);
  EXPECT_EQ(grid->GetConstraints(child), nullptr);
  EXPECT_EQ(stack->GetStackConstraints(child).GetAttachment(), 0);
  // Through the common base a layout takes whichever constraints it is given.
  KORVidLayCollection* collection = grid.get();
  // The same move in the other direction: the child leaves the stack, and the row given here, 4,
  // replaces the earlier 3.
  collection->AddChild(child, KORVidLayGridConstraints(0, 4));
  EXPECT_EQ(grid->GetGridConstraints(child).row, 4);
  EXPECT_EQ(stack->GetChildCount(), 0);
}
}  // namespace
