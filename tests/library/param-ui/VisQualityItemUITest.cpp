/*
 * Checks how an item turns conditions on other items' values into its disabled, hidden and
 * dynamic-disabled flags, and how it reaches its dependents. A test sets the values of source
 * items, attaches requirements to them with AddCondition, calls UpdateConditions and then reads
 * the flags. Conditions are given plain pointers to their sources, so each item lives in an Owned
 * holder until the test's scope ends. The last test covers the names the class publishes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VisQualityItemUI.h"
#include "kor/KORDelayedDestruction.h"

namespace {
// An item whose values the test sets, and which counts its evaluations.
class TestItem : public VisQualityItemUI {
 public:
  explicit TestItem(const char* iName) : VisQualityItemUI(iName) {}
  void UpdateConditions() override {
    // Counted before the base computes the flags, so one call adds one however many conditions the
    // item has.
    ++evaluations;
    VisQualityItemUI::UpdateConditions();
  }
  const KORUnicodeString& GetValue() const override { return value; }
  const KORUnicodeString& GetDynValue() const override { return dynValue; }
  bool Disabled() const { return _conditionDisabled; }
  bool Hidden() const { return _conditionHidden; }
  bool DynDisabled() const { return _conditionDynDisabled; }

  KORUnicodeString value;
  KORUnicodeString dynValue;
  int evaluations = 0;
};

// Neither value accessor overridden, as the group UIs.
class GroupLikeItem : public VisQualityItemUI {
 public:
  GroupLikeItem() : VisQualityItemUI("Group") {}
};

// Holds an item that is destroyed through the toolkit's delayed queue. The destructor requests the
// destruction and runs the queue at once, so the item does not linger into the next test. A copy
// would request it a second time for the same item.
template <class T>
struct Owned {
  T* item;
  template <class... A>
  explicit Owned(A... a) : item(new T(a...)) {}
  ~Owned() {
    item->RequestDelayedDestruction();
    KORDelayedDestruction::Perform();
  }
  T* operator->() const { return item; }
};

struct ConditionCase {
  const char* what;
  // Values of the sources a and b; a null source stands for an item the frame did not find.
  bool aPresent, bPresent;
  const char* expectA;
  const char* expectB;
  // 0 hides and 1 disables; 2 is neither, and sets no flag even though its pair matches.
  uint32_t effect;
  bool disabled, hidden, dynDisabled;
};

// Hiding treats the columns apart: a static match sets hidden, a dynamic match sets dynDisabled.
// Disabling on a static match sets both disabled and dynDisabled. With a = "on"/"off", requiring
// "on" thus gives hidden alone for effect 0, but disabled and dynDisabled for effect 1.
TEST(VisQualityItemUI, ConditionsSetTheFlagsAsTheirSourcesHold) {
  // Sources: a = "on" (static) / "off" (dynamic), b = "2" in both columns.
  const ConditionCase cases[] = {
      {"hide holds on both values", true, false, "on", "", 0, false, true, false},
      {"disable holds on the static value only", true, false, "on", "", 1, true, false, true},
      {"both pairs must hold", true, true, "on", "3", 1, false, false, false},
      {"two matching pairs", true, true, "on", "2", 1, true, false, true},
      {"null sources are skipped", false, true, "x", "2", 0, false, true, true},
      {"only null sources never hold", false, false, "", "", 1, false, false, false},
      {"unknown effect", true, false, "on", "", 2, false, false, false},
      {"hide on the dynamic value disables it", true, false, "off", "", 0, false, false, true},
  };
  // The item is declared last and so destroyed first, before the sources its conditions point to.
  Owned<TestItem> a("a"), b("b"), item("item");
  a->value = "on";
  a->dynValue = "off";
  b->value = b->dynValue = "2";
  for (const ConditionCase& c : cases) {
    SCOPED_TRACE(c.what);
    // One item serves all cases; a condition left from an earlier case could still hold and set
    // its flags in this one.
    item->ClearConditions();
    std::vector<VisQualityItemUI::Requirement> pairs{{c.aPresent ? a.item : nullptr, c.expectA}};
    // With b absent and nothing expected of it, the condition has the single pair on a.
    if (c.bPresent || *c.expectB) pairs.emplace_back(c.bPresent ? b.item : nullptr, c.expectB);
    item->AddCondition(pairs, c.effect);
    item->UpdateConditions();
    EXPECT_EQ(item->Disabled(), c.disabled);
    EXPECT_EQ(item->Hidden(), c.hidden);
    EXPECT_EQ(item->DynDisabled(), c.dynDisabled);
  }
}

TEST(VisQualityItemUI, ConditionsCombineByOrAndKeepTheirFlagsUntilTheNextEvaluation) {
  Owned<TestItem> a("a"), item("item");
  a->value = a->dynValue = "1";
  item->UpdateConditions();
  EXPECT_FALSE(item->Disabled() || item->Hidden() || item->DynDisabled());

  item->AddCondition({{a.item, "1"}}, 0);
  // This one does not hold, and must not undo the hiding by the condition before it.
  item->AddCondition({{a.item, "2"}}, 1);
  item->UpdateConditions();
  EXPECT_TRUE(item->Hidden());
  EXPECT_FALSE(item->Disabled());

  item->ClearConditions();
  EXPECT_TRUE(item->Hidden());
  item->UpdateConditions();
  EXPECT_FALSE(item->Hidden());
}

TEST(VisQualityItemUI, AGroupComparesAsTheEmptyString) {
  Owned<GroupLikeItem> group;
  Owned<TestItem> item("item");
  item->AddCondition({{group.item, "x"}}, 0);
  item->UpdateConditions();
  EXPECT_FALSE(item->Hidden());
  // Added beside the failing "x" condition, which stays: one holding condition is enough to hide.
  item->AddCondition({{group.item, ""}}, 0);
  item->UpdateConditions();
  EXPECT_TRUE(item->Hidden());
}

TEST(VisQualityItemUI, DependentsAreNotifiedOnceEachItselfIncluded) {
  Owned<TestItem> source("source"), dependent("dependent");
  source->AddDependent(dependent.item);
  source->AddDependent(dependent.item);
  // A source may depend on itself; its evaluation must not start another round of notifications.
  source->AddDependent(source.item);
  source->NotifyDependents();
  EXPECT_EQ(dependent->evaluations, 1);
  EXPECT_EQ(source->evaluations, 1);
}

TEST(VisQualityItemUI, ResourceChainStartsWithItsOwnName) {
  Owned<TestItem> item("item");
  EXPECT_STREQ(item->GetResourceFilename(0), "VisQualityItemUI");
  // The chain ends after one name, although the meta object has KORVidCtl as its base.
  EXPECT_EQ(item->GetResourceFilename(1), nullptr);
  EXPECT_STREQ(item->GetMetaObject()->GetBase()->GetName(), "KORVidCtl");
  EXPECT_STREQ(VisQualityItemUI::ClassMetaObject()->GetFrameworkName(), "VisualizationCommandsUI");
}
}  // namespace
