/*
 * Checks the object model under the widgets: reference counts and weak references, class lookup
 * and checked casts, shared names, and the links between parents and children. An object starts
 * with one reference: KORRef::Adopt takes it over, KORRef::Share adds another, and a raw pointer
 * must be released by hand or handed to a parent widget. The helper classes write to flags that
 * live outside them, so a test can read the outcome after the object is gone. A weak reference
 * keeps nothing alive, but what its Lock() returns counts as a reference and must be released.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kor/KORBaseUnknown_WR.h"
#include "kor/KORCommand.h"
#include "kor/KORRef.h"
#include "kor/KORVidCtl.h"

namespace {
class Probe : public KORBaseUnknown {
  KOR_DECLARE_METACLASS(Probe)
 public:
  // The flag belongs to the test and must outlive the probe, whose destructor writes to it.
  explicit Probe(bool* destroyed) : _destroyed(destroyed) {}
  ~Probe() override { *_destroyed = true; }

 private:
  bool* _destroyed;
};
// The last argument is what GetFrameworkName() returns, and the class becomes known to
// KORMetaClass::Find() under its own name.
KOR_DEFINE_METACLASS(Probe, KORBaseUnknown, "Tests")

// Records whether its weak reference still yielded it while it was being destroyed.
class SelfWatcher : public KORBaseUnknown {
 public:
  // Made while the object is under construction, and as a member still usable in the destructor's
  // body, since members are destroyed after it.
  KORBaseUnknown_WR self{this};
  bool* lockedDuringDestruction;
  explicit SelfWatcher(bool* flag) : lockedDuringDestruction(flag) {}
  ~SelfWatcher() override {
    KORBaseUnknown* locked = self.Lock();
    *lockedDuringDestruction = locked != nullptr;
    // Should Lock() yield the object after all, the reference it added is given back.
    if (locked) locked->Release();
  }
};
}  // namespace

TEST(Objects, LastReleaseDestroysAndWeakReferenceYieldsNull) {
  bool destroyed = false;
  auto* probe = new Probe(&destroyed);
  KORBaseUnknown_WR weak(probe);
  // Both weak references watch the probe on their own, so each has to yield null once it is gone.
  KORBaseUnknown_WR copy = weak;  // NOLINT(performance-unnecessary-copy-initialization): a copy is under test

  KORBaseUnknown* locked = weak.Lock();
  ASSERT_EQ(locked, probe);
  // One reference from creation and one from Lock(); the weak references add none.
  EXPECT_EQ(probe->GetRefCount(), 2);
  locked->Release();

  probe->Release();
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(weak.Lock(), nullptr);
  EXPECT_EQ(copy.Lock(), nullptr);
}

TEST(Objects, WeakReferenceFailsAsSoonAsDestructionStarts) {
  // Starts as true, so the false expected below can only have been written by the destructor.
  bool locked = true;
  (new SelfWatcher(&locked))->Release();
  EXPECT_FALSE(locked);
}

TEST(Objects, MetaClassesAnswerKindAndCheckedCast) {
  bool destroyed = false;
  auto probe = KORRef<Probe>::Adopt(new Probe(&destroyed));
  EXPECT_STREQ(probe->IsA(), "Probe");
  EXPECT_STREQ(probe->GetMetaObject()->GetFrameworkName(), "Tests");
  EXPECT_TRUE(probe->IsAKindOf(KORBaseUnknown::ClassMetaObject()));
  EXPECT_FALSE(probe->IsAKindOf(KORVidWidget::ClassMetaObject()));
  EXPECT_EQ(KORCast<Probe>(probe.get()), probe.get());
  EXPECT_EQ(KORCast<KORVidCtl>(probe.get()), nullptr);
  // The cast gives the null pointer a type to start from; null in gives null out.
  EXPECT_EQ(KORCast<Probe>(static_cast<KORBaseUnknown*>(nullptr)), nullptr);
  EXPECT_EQ(KORMetaClass::Find("Probe"), Probe::ClassMetaObject());
  EXPECT_EQ(KORMetaClass::Find("KORVidCtl")->GetBase(), KORVidWidget::ClassMetaObject());
}

TEST(Objects, WidgetsOfOneNameShareItAndANameReadBeforeARenameStaysReadable) {
  auto first = KORRef<KORVidWidget>::Adopt(new KORVidWidget(nullptr, "SharedName"));
  auto second = KORRef<KORVidWidget>::Adopt(new KORVidWidget());
  EXPECT_TRUE(second->GetName().IsEmpty());
  // Joined at run time, so the text does not come from the literal used for the first widget, and
  // the shared address below can only be the work of the name storage.
  second->SetName(KORString(std::string("Shared") + "Name"));
  // Compares addresses, not text: both widgets must refer to the same stored string.
  EXPECT_EQ(&first->GetName(), &second->GetName());

  // Kept as a reference across the rename. SetName() must therefore point the widget at another
  // string; writing into the shared one would change this reference and the second widget's name
  // too.
  const KORString& before = first->GetName();
  first->SetName("Renamed");
  EXPECT_EQ(first->GetName(), "Renamed");
  EXPECT_EQ(before, "SharedName");
  EXPECT_EQ(second->GetName(), "SharedName");
}

TEST(Objects, TheParentGivenAtConstructionStaysTheParentCommandWhereverTheWidgetIsPlaced) {
  auto command = KORRef<KORCommand>::Adopt(new KORCommand("Host"));
  auto root = KORRef<KORVidWidget>::Adopt(new KORVidWidget(command.get(), "Root"));
  EXPECT_EQ(root->GetParentCommand(), command.get());
  EXPECT_EQ(root->GetParentWidget(), nullptr);

  // Built with a widget as parent, it gets that widget both as its container and as its parent
  // command. The calls below change the two one at a time.
  auto* moved = new KORVidWidget(root.get(), "Moved");
  EXPECT_EQ(moved->GetParentCommand(), root.get());
  auto other = KORRef<KORVidWidget>::Adopt(new KORVidWidget(nullptr, "Other"));
  // Moves the widget, and its ownership, from root to other; the parent command stays root until
  // SetParentCommand() is called.
  other->AppendChild(moved);
  EXPECT_EQ(moved->GetParentWidget(), other.get());
  EXPECT_EQ(moved->GetParentCommand(), root.get());
  moved->SetParentCommand(command.get());
  root->AppendChild(moved);
  EXPECT_EQ(moved->GetParentWidget(), root.get());
  EXPECT_EQ(moved->GetParentCommand(), command.get());

  // A child that outlives its parent forgets it as both.
  auto kept = KORRef<KORVidWidget>::Share(new KORVidWidget(root.get(), "Kept"));
  // By now the widget is back under root, which holds its only reference, so it dies with root.
  // The kept one has the extra reference from Share() and lives on.
  KORBaseUnknown_WR watchMoved(moved);
  root = KORRef<KORVidWidget>();
  EXPECT_FALSE(watchMoved.IsAlive());
  EXPECT_EQ(kept->GetParentWidget(), nullptr);
  EXPECT_EQ(kept->GetParentCommand(), nullptr);
}

TEST(Objects, ChildrenKeepTheirOrderWhateverTheirNumberAndWhicheverIsTakenOut) {
  // Covers every position in lists of one to six children, 21 cases in all, so the first, a middle
  // and the last child are each taken out.
  for (int count = 1; count <= 6; ++count) {
    for (int removed = 0; removed < count; ++removed) {
      SCOPED_TRACE("child " + std::to_string(removed) + " of " + std::to_string(count));
      auto parent = KORRef<KORVidWidget>::Adopt(new KORVidWidget(nullptr, "Parent"));
      std::vector<KORVidWidget*> expected;
      for (int i = 0; i < count; ++i) {
        expected.push_back(new KORVidWidget(nullptr, "Child"));
        parent->AppendChild(expected.back());
      }
      KORVidWidget* out = expected[static_cast<size_t>(removed)];
      // The removed widget comes back alive and without an owner, so it can be appended again
      // below.
      EXPECT_EQ(parent->RemoveChild(out), out);
      expected.erase(expected.begin() + removed);
      std::vector<KORVidWidget*> children;
      children.reserve(static_cast<size_t>(parent->GetChildCount()));
      for (int i = 0; i < parent->GetChildCount(); ++i) children.push_back(parent->GetChild(i));
      EXPECT_EQ(children, expected);
      EXPECT_EQ(parent->IndexOfChild(out), -1);

      parent->AppendChild(out);  // back, last
      // After the removal count - 1 children are left, so the last index is count - 1 again: with
      // three children, two stay at 0 and 1 and the returning one gets 2.
      EXPECT_EQ(parent->IndexOfChild(out), count - 1);
      EXPECT_EQ(out->GetParentWidget(), parent.get());
    }
  }
}
