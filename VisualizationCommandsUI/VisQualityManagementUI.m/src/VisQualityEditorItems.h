#pragma once
// The groups and parameter UIs of an editor frame's stack by name (Group and Param the
// generation's classes), and which of them a change of values concerns: each item whose value
// changed, each item whose conditions read one of those (the dependents the catalogue's
// conditions gave when the stack was built) and each group holding a changed value. A refresh
// in an unchanged context visits these alone, so an edit costs the same whatever the size of
// the edited group or of the catalogue.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "VisQualityItemUI.h"
#include "kor/KORUnicodeString.h"
#include "visquality/VisQualityData.h"

template <class Group, class Param>
class VisQualityEditorItems {
 public:
  struct Concerned {
    std::vector<Group*> groups;
    // The changed ones, each with the group that holds it.
    std::vector<std::pair<Group*, Param*>> params;
    // The items whose conditions read a changed value.
    std::vector<VisQualityItemUI*> dependents;
  };

  explicit VisQualityEditorItems(std::size_t iCapacity) { _items.reserve(iCapacity); }

  void AddGroup(Group* iGroup) { _items.push_back({iGroup, nullptr}); }
  void AddParam(Group* iGroup, Param* iParam) { _items.push_back({iGroup, iParam}); }
  // Once every item is in.
  void Seal() {
    std::sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) { return a.Name() < b.Name(); });
  }

  Concerned ConcernedBy(const VisQualityData& iShown, const VisQualityData& iNow) const {
    Concerned concerned;
    VisQualityData::ForEachDifference(iShown, iNow, [&](const KORUnicodeString& iName) {
      const Item* item = Find(iName);
      if (!item) return;
      AddOnce(concerned.groups, item->group);
      VisQualityItemUI* changed = item->param;
      if (changed) AddOnce(concerned.params, std::make_pair(item->group, item->param));
      if (!changed) changed = item->group;
      for (VisQualityItemUI* dependent : changed->GetDependents()) AddOnce(concerned.dependents, dependent);
    });
    return concerned;
  }

 private:
  struct Item {
    Group* group;
    Param* param;  // null for the group's own entry

    // The item's own name, read where it stands for as long as the item lives.
    const KORUnicodeString& Name() const { return param ? param->GetParamName() : group->GetGroupName(); }
  };

  const Item* Find(const KORUnicodeString& iName) const {
    const auto found =
        std::lower_bound(_items.begin(), _items.end(), iName,
                         [](const Item& item, const KORUnicodeString& name) { return item.Name() < name; });
    return found != _items.end() && found->Name() == iName ? &*found : nullptr;
  }

  template <class T>
  static void AddOnce(std::vector<T>& ioList, const T& iValue) {
    if (std::find(ioList.begin(), ioList.end(), iValue) == ioList.end()) ioList.push_back(iValue);
  }

  std::vector<Item> _items;
};
