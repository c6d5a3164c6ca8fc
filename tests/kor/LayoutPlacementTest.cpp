/*
 * Applies a style file to a bare control and checks that the children built from it land in a grid
 * and a stack with the constraints written for them. The style goes in first; then each widget is
 * fetched from the owner by name and handed to its layout, which is asked for the constraints. The
 * sink must exist before the style is applied, or the report about the bad row would be missed.
 */
#include <gtest/gtest.h>

#include "kor/KORCapturingFailureSink.h"
#include "kor/KORRef.h"
#include "kor/KORVidCtl.h"
#include "kor/KORVidLayGrid.h"
#include "kor/KORVidLayStack.h"

namespace {
// A name that is not found and an object of another kind both end as null, since the checked cast
// passes null through.
KORVidWidget* Named(KORVidCtl* owner, const char* name) {
  return KORCast<KORVidWidget>(owner->TryRetrieveSypNamedObject(name));
}
}  // namespace

TEST(LayoutPlacement, TemplateChildrenTakeTheirCellsAndStackConstraints) {
  KORCapturingFailureSink sink;
  auto owner = KORRef<KORVidCtl>::Adopt(new KORVidCtl(nullptr, "Owner"));
  owner->SetCustomStyle("TplLayouts.sypstyle", "Layouts");

  auto* grid = KORCast<KORVidLayGrid>(Named(owner.get(), "Grid"));
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->GetGridConstraints(Named(owner.get(), "Label")), KORVidLayGridConstraints(0, 0, 1, 1, true));
  EXPECT_EQ(grid->GetGridConstraints(Named(owner.get(), "Combo")), KORVidLayGridConstraints(0, 0, 1, 1, false, true));
  EXPECT_EQ(grid->GetGridConstraints(Named(owner.get(), "Spin")),
            KORVidLayGridConstraints(1, 4, 2, 1, false, false, true, true));
  EXPECT_EQ(grid->GetChildCount(), 4);

  // A value that does not read is reported with its place; the child still lands, by default.
  ASSERT_EQ(sink.Reports().size(), 1u);
  EXPECT_NE(sink.Reports()[0].condition.find("TplLayouts.sypstyle:8"), std::string::npos)
      << sink.Reports()[0].condition;
  EXPECT_NE(sink.Reports()[0].condition.find("row is not an int"), std::string::npos) << sink.Reports()[0].condition;
  EXPECT_EQ(grid->GetGridConstraints(Named(owner.get(), "BadCell")), KORVidLayGridConstraints());

  auto* stack = KORCast<KORVidLayStack>(Named(owner.get(), "Stack"));
  ASSERT_NE(stack, nullptr);
  EXPECT_EQ(stack->GetStackConstraints(Named(owner.get(), "Filler")).GetAttachment(), 1);
  EXPECT_EQ(stack->GetStackConstraints(Named(owner.get(), "Plain")).GetAttachment(), 0);
}
