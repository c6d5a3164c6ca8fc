/*
 * Works out whether an item is hidden or disabled from the values of other items. Conditions sit
 * on the item they affect, while each source keeps a list of dependents to re-evaluate through
 * NotifyDependents, so both directions must be registered for a change to reach the item. Both
 * lists share one Links block, allocated at the first registration.
 */
#include "VisQualityItemUI.h"

#include <algorithm>
#include <functional>

#include "kor/KORFailureReport.h"
#include "kor/KORRef.h"
#include "kor/KORSYPEventArgs.h"

KOR_DEFINE_METACLASS(VisQualityItemUI, KORVidCtl, "VisualizationCommandsUI")

namespace {
enum Effect : uint32_t { Hide = 0, Disable = 1 };

// Holds when some requirement has a source and every source's value is the expected one.
template <class Read>
bool Holds(const std::vector<VisQualityItemUI::Requirement>& iRequirements, Read iRead) {
  // Null sources are skipped, so a condition with no requirements, or with null sources only,
  // never holds.
  bool anySource = false;
  for (const auto& [source, expected] : iRequirements) {
    if (!source) continue;
    if (!(iRead(source) == expected)) return false;
    anySource = true;
  }
  return anySource;
}
}  // namespace

VisQualityItemUI::VisQualityItemUI(const KORUnicodeString& iName) : KORVidCtl(nullptr, iName.ToKORString()) {}

VisQualityItemUI::~VisQualityItemUI() = default;

const VisQualityItemUI::Links& VisQualityItemUI::LinksOrNone() const {
  static const Links none;
  return _links ? *_links : none;
}

VisQualityItemUI::Links& VisQualityItemUI::MakeLinks() {
  if (!_links) _links = std::make_unique<Links>();
  return *_links;
}

void VisQualityItemUI::AddCondition(const std::vector<Requirement>& iRequirements, const uint32_t& iEffect) {
  MakeLinks().conditions.push_back(ItemCondition{iRequirements, iEffect});
}

void VisQualityItemUI::AddDependent(VisQualityItemUI* iItem) {
  std::vector<VisQualityItemUI*>& dependents = MakeLinks().dependents;
  // The list is kept sorted by address, which lets the binary search drop an item registered
  // twice.
  const auto place = std::lower_bound(dependents.begin(), dependents.end(), iItem, std::less<>());
  if (place == dependents.end() || *place != iItem) dependents.insert(place, iItem);
}

// Dependents stay, since they serve the conditions of other items on this one.
void VisQualityItemUI::ClearConditions() {
  if (_links) _links->conditions.clear();
}

void VisQualityItemUI::NotifyDependents() {
  for (VisQualityItemUI* item : LinksOrNone().dependents) item->UpdateConditions();
}

void VisQualityItemUI::UpdateConditions() {
  // Flags restart from false because the loop only ever sets them; a condition that no longer
  // holds is released this way.
  _conditionDisabled = _conditionHidden = _conditionDynDisabled = false;
  for (const ItemCondition& condition : LinksOrNone().conditions) {
    const bool knownEffect = condition.effect == Hide || condition.effect == Disable;
    if (Holds(
            condition.requirements, [](const VisQualityItemUI* item) -> const auto& { return item->GetValue(); })) {
      if (condition.effect == Hide) _conditionHidden = true;
      if (condition.effect == Disable) _conditionDisabled = true;
    }
    // The dynamic value is only ever disabled, whatever the effect.
    if (knownEffect &&
        Holds(
            condition.requirements, [](const VisQualityItemUI* item) -> const auto& { return item->GetDynValue(); }))
      _conditionDynDisabled = true;
  }
  // A Disable met by the plain values also disables the dynamic value, even where the dynamic
  // values miss the condition; a Hide met by them does not carry over here.
  if (_conditionDisabled) _conditionDynDisabled = true;
}

// Returns a reference, so the empty default has to outlive the call.
const KORUnicodeString& VisQualityItemUI::GetValue() const {
  static const KORUnicodeString empty;
  return empty;
}

const KORUnicodeString& VisQualityItemUI::GetDynValue() const { return GetValue(); }

const char* VisQualityItemUI::GetResourceFilename(int iLevel) const {
  // The widget's chain, not the control's: a parameter UI reads no "KORVidCtl" catalogue.
  // NOLINTNEXTLINE(bugprone-parent-virtual-call)
  return iLevel <= 0 ? "VisQualityItemUI" : KORVidWidget::GetResourceFilename(iLevel - 1);
}

void VisQualityItemUI::SendEvent(KORSYPEvent* iEvent) {
  const auto pArgs = KORRef<KORSYPEventArgs>::Adopt(new KORSYPEventArgs(iEvent));
  KOR_CHECK(Dispatch(pArgs));
}

void VisQualityItemUI::AnnounceFlag(Flag iFlag, bool iValue) {
  // Indexed by the numeric value of Flag, so the names must keep the order of that enum.
  static constexpr const char* kNames[] = {"IsEnabled",     "IsDisabled", "IsDynEnabled",
                                           "IsDynDisabled", "IsVisible",  "IsDynVisible"};
  const auto index = static_cast<size_t>(iFlag);
  const int8_t value = iValue ? 1 : 0;
  // Repeating the last announced value sends nothing.
  if (_announcedFlags[index] == value) return;
  _announcedFlags[index] = value;
  NotifyProperty(kNames[index]);
}
