#pragma once
// Common base of the widgets standing for one item of a preset editor (parameter groups and
// single parameters of both generations): the conditions that hide or disable the item while
// other items hold given values, the items whose conditions name this one, and the virtual
// value accessors those conditions compare against. Never instantiated by itself.
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "kor/KORUnicodeString.h"
#include "kor/KORVidCtl.h"

class KORSYPEvent;

class VisQualityItemUI : public KORVidCtl {
  KOR_DECLARE_METACLASS(VisQualityItemUI)
 public:
  using Requirement = std::pair<VisQualityItemUI*, KORUnicodeString>;

  struct ItemCondition {
    std::vector<Requirement> requirements;
    uint32_t effect = 0;
  };

  // Appends a copy; nothing is evaluated until UpdateConditions.
  void AddCondition(const std::vector<Requirement>& iRequirements, const uint32_t& iEffect);
  // An item may be its own dependent; adding one twice keeps it once.
  void AddDependent(VisQualityItemUI* iItem);
  // Leaves the dependents and the last evaluation's flags as they are.
  void ClearConditions();
  void NotifyDependents();
  // The items whose conditions name this one, in address order.
  const std::vector<VisQualityItemUI*>& GetDependents() const { return LinksOrNone().dependents; }

  virtual void UpdateConditions();
  virtual const KORUnicodeString& GetValue() const;
  virtual const KORUnicodeString& GetDynValue() const;

  const char* GetResourceFilename(int iLevel) const override;

 protected:
  explicit VisQualityItemUI(const KORUnicodeString& iName);
  ~VisQualityItemUI() override;

  // Dispatches fresh plain arguments of the event from this widget; a refused dispatch is
  // reported and the caller's state change stands.
  void SendEvent(KORSYPEvent* iEvent);

  // The flags a parameter computes from its state; read-only, so their bindings are one-way and
  // show the value last announced.
  enum class Flag : uint8_t { IsEnabled, IsDisabled, IsDynEnabled, IsDynDisabled, IsVisible, IsDynVisible };
  // Announces the flag only when it differs from the value last announced.
  void AnnounceFlag(Flag iFlag, bool iValue);
  // A template's bindings have just read the flag: that value counts as announced.
  void TakeAsAnnounced(Flag iFlag, bool iValue) { _announcedFlags[static_cast<size_t>(iFlag)] = iValue ? 1 : 0; }

  bool _conditionDisabled : 1 = false;
  bool _conditionHidden : 1 = false;
  bool _conditionDynDisabled : 1 = false;

 private:
  static constexpr int8_t kNotAnnounced = -1;
  std::array<int8_t, 6> _announcedFlags{kNotAnnounced, kNotAnnounced, kNotAnnounced,
                                        kNotAnnounced, kNotAnnounced, kNotAnnounced};
  // Most items have neither conditions nor dependents: both live apart, made on first use.
  struct Links {
    std::vector<ItemCondition> conditions;
    // Sorted rather than a set: a few entries at most, and no node each.
    std::vector<VisQualityItemUI*> dependents;
  };
  const Links& LinksOrNone() const;
  Links& MakeLinks();
  std::unique_ptr<Links> _links;
};
