/*
 * Keeps the quality settings of each render mode and preset in a store, over the defaults of the
 * catalogue. Getters check and normalize their arguments, read the stored row and fall back to the
 * catalogue or an empty answer. Setters check likewise and go through Write, which stores the
 * value, counts a revision, journals the call and notifies listeners. All functions share one
 * process-wide state, whose store is opened on first use unless Open was called before. Between
 * BeginBatch and the matching EndBatch, writes belong to one transaction and their notifications
 * are gathered into one at the commit.
 */
#include "visquality/VisQualityRepository.h"

#include <nlohmann/json.hpp>

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "VisQualityRepositoryStore.h"
#include "kor/KORFailureReport.h"
#include "kor/KORGetEnv.h"
#include "kor/KORRef.h"
#include "visquality/KORSettingRepository.h"
#include "visquality/VisQualityBackEnd.h"
#include "visquality/VisQualityCatalog.h"
#include "visquality/VisQualityJournal.h"

namespace {

using Json = nlohmann::json;

// A setting by kind, render mode and preset.
using Key = std::tuple<int, int, int>;

// The maps and counters here must stay in step with the store: Write fills them, EndBatch settles
// them when a transaction closes, and Open resets them for another file.
struct RepositoryState {
  VisQualityRepositoryStore store;
  // Settings of the session whose own write the file did not take (a full disk): the session
  // goes on with them, and a later write may still store them.
  std::map<Key, std::string> unsaved;
  // What the open transaction wrote, no longer unsaved once it commits.
  std::vector<Key> written;
  KORRef<KORSettingRepository> publisher = KORRef<KORSettingRepository>::Adopt(new KORSettingRepository);
  // Set by Write inside a transaction; EndBatch turns it into a single notification, or drops it
  // on a rollback.
  bool pendingNotification = false;
  // Per kind, by render mode; NoMode's column counts every mode's.
  std::array<std::array<std::uint64_t, VisQuality::RenderModeCount>,
             static_cast<std::size_t>(VisQualityRepository::Setting::Count)>
      revisions{};
};

// Never destroyed: subscribers may outlive static destruction order.
RepositoryState& State() {
  static RepositoryState& state = *new RepositoryState;
  return state;
}

// Tries the VQM_REPOSITORY variable, then the default path, then memory. An empty variable counts
// as unset. Once the store is open these sources are not looked at again, so a later change of the
// environment has no effect on it.
VisQualityRepositoryStore& Store() {
  RepositoryState& state = State();
  if (!state.store.IsOpen()) {
    const char* fromEnvironment = KORGetEnv("VQM_REPOSITORY");
    if (fromEnvironment && *fromEnvironment)
      state.store.Open(fromEnvironment);
    else if (const std::optional<std::string> path = VisQualityRepository::DefaultPath())
      state.store.Open(*path);
    else
      state.store.OpenInMemory(
          "quality repository has no configuration folder (XDG_CONFIG_HOME and HOME name none and the password "
          "database knows no home folder of this user)");
  }
  return state.store;
}

// Null is answered with false, so the result of an environment lookup can be passed in directly.
bool IsAbsolute(const char* iPath) { return iPath && iPath[0] == '/'; }

// HOME, else the password database's entry of the user; empty when neither names a folder.
std::string HomeFolder() {
  const char* home = KORGetEnv("HOME");
  if (IsAbsolute(home)) return home;
  // sysconf answers -1 when the system names no size, and the buffer then gets 16384 bytes.
  const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  // getpwuid_r returns 0 also when the user has no entry and tells this only by a null found, so
  // both are tested.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !IsAbsolute(found->pw_dir))
    return {};
  // pw_dir points into buffer; the conversion to std::string copies it before buffer is destroyed.
  return found->pw_dir;
}

const VisQualityCatalog& Catalog() { return VisQualityBackEnd::GetCatalog(); }

// Setting kinds, one per stored quantity, and their names in the file.
using Setting = VisQualityRepository::Setting;
constexpr Setting kPresetValues = Setting::PresetValues;
constexpr Setting kPresetName = Setting::PresetName;
constexpr Setting kActive = Setting::Active;
constexpr Setting kVQMActive = Setting::VQMActive;
constexpr Setting kCustomProfile = Setting::CustomProfile;
constexpr Setting kLinked = Setting::Linked;
constexpr Setting kLastPreset = Setting::LastPreset;
constexpr Setting kOverrideValues = Setting::OverrideValues;
constexpr Setting kOverrideNames = Setting::OverrideNames;
// Indexed by the value of Setting, so the order must follow the enumeration. The assertion below
// checks only the number of names: two swapped entries would compile and make existing rows answer
// for the wrong kind.
constexpr const char* kSettingNames[] = {"preset_values", "preset_name",     "active",
                                         "vqm_active",    "custom_profile",  "linked",
                                         "last_preset",   "override_values", "override_names"};
static_assert(std::size(kSettingNames) == static_cast<std::size_t>(Setting::Count));
const char* NameOf(Setting iSetting) { return kSettingNames[static_cast<std::size_t>(iSetting)]; }

// Replaces iMode with its normalized value, so getters and setters that go through here build the
// same key for the same mode.
bool CheckMode(VisQuality::RenderMode& iMode) {
  if (!KOR_CHECK(VisQuality::IsRenderMode(iMode))) return false;
  iMode = VisQualityCatalog::Normalize(iMode);
  return true;
}

// Refusals inside a transaction make it roll back, so a batch is never half stored.
bool Refuse() {
  State().store.FailTransaction();
  return false;
}

// The mode is checked last, so a refused preset leaves iMode untouched. Any failure here also
// fails an open transaction through Refuse.
bool CheckStorable(VisQuality::PresetID iID, VisQuality::RenderMode& iMode) {
  if (!KOR_CHECK(iID != VisQuality::Invalid) || !KOR_CHECK(iID != VisQuality::Modified) ||
      !KOR_CHECK(VisQuality::IsPresetID(iID)) || !CheckMode(iMode))
    return Refuse();
  return true;
}

// A saved custom preset is kept once for its family, as the editor saves it: under StaticMode it
// serves StaticMode, DynamicMode and VRMode, under GIStaticMode every GI mode.
VisQuality::RenderMode PresetMode(VisQuality::PresetID iID, VisQuality::RenderMode iMode) {
  if (!VisQuality::IsVQMPreset(iID)) return iMode;
  return VisQuality::IsGIMode(iMode) ? VisQuality::GIStaticMode : VisQuality::StaticMode;
}

// The getters' counterpart of CheckStorablePreset: it maps to the same row, but a bad argument
// only ends the read and does not fail an open transaction.
bool CheckPresetMode(VisQuality::PresetID iID, VisQuality::RenderMode& iMode) {
  if (!CheckMode(iMode)) return false;
  iMode = PresetMode(iID, iMode);
  return true;
}

bool CheckStorablePreset(VisQuality::PresetID iID, VisQuality::RenderMode& iMode) {
  if (!CheckStorable(iID, iMode)) return false;
  iMode = PresetMode(iID, iMode);
  return true;
}

std::string ModeText(VisQuality::RenderMode iMode) { return VisQuality::Convert(iMode).str(); }
std::string IDText(VisQuality::PresetID iID) { return VisQuality::Convert(iID).str(); }
std::string FlagText(bool iFlag) { return iFlag ? "true" : "false"; }

// Null, reported, for text the JSON encoder refuses (it is not UTF-8): such a setting is
// refused rather than stored altered.
std::optional<std::string> Encode(const Json& iJson, const char* iWhat) {
  try {
    return iJson.dump();
  } catch (const Json::exception& error) {
    KOR_REPORT((std::string("quality repository refuses ") + iWhat + " that is not UTF-8 text (" + error.what() + ")")
                   .c_str());
    return std::nullopt;
  }
}

// The object is created explicitly so that an empty set is stored as {}. A default Json would be
// written as null, which DecodeData does not accept.
std::optional<std::string> EncodeData(const VisQualityData& iData) {
  Json object = Json::object();
  for (const auto& [name, value] : iData) object[name.str()] = value.str();
  return Encode(object, "a value set");
}

std::optional<VisQualityData> DecodeData(const std::optional<std::string>& iText) {
  // A missing row is the normal case of a setting never stored, so it is not reported, unlike a
  // row that cannot be read. Both answers send the caller to the catalogue.
  if (!iText) return std::nullopt;
  // With exceptions switched off, broken text gives a discarded value, which is not an object and
  // so takes the same path as valid JSON of another type.
  const Json object = Json::parse(*iText, nullptr, false);
  if (!object.is_object()) {
    KOR_REPORT("quality repository holds a value set it cannot read; the catalogue's answer is used");
    return std::nullopt;
  }
  VisQualityData data;
  for (const auto& item : object.items()) {
    // Members that are not strings are skipped, and the rest of the set is still used.
    if (item.value().is_string()) data.SetValue(item.key(), item.value().get<std::string>());
  }
  return data;
}

// Only for journal lines: the names A and B give [A,B], and no names give []. The stored form is
// the JSON that SetOverrideParameters builds.
std::string NamesText(const KORListValKORUnicodeString& iNames) {
  std::string text = "[";
  for (const KORUnicodeString& name : iNames.Values()) text += (text.size() > 1 ? "," : "") + name.str();
  return text + "]";
}

// Settings that belong to a mode and not to a preset use 0 as iPreset, in reading and in writing
// alike.
Key KeyOf(Setting iKind, VisQuality::RenderMode iMode, int iPreset) {
  return {static_cast<int>(iKind), iMode, iPreset};
}

// A transaction works on the file alone: it must never take a session's unsaved value for
// what the file holds.
std::optional<std::string> Read(Setting iKind, VisQuality::RenderMode iMode, int iPreset = 0) {
  VisQualityRepositoryStore& store = Store();
  const std::map<Key, std::string>& unsaved = State().unsaved;
  // Outside a transaction the unsaved value wins over the file's row, since it is the later one.
  if (const auto found = unsaved.find(KeyOf(iKind, iMode, iPreset)); found != unsaved.end() && !store.InTransaction())
    return found->second;
  return store.Read(NameOf(iKind), iMode, iPreset);
}

std::optional<bool> ReadFlag(Setting iKind, VisQuality::RenderMode iMode, int iPreset = 0) {
  const auto text = Read(iKind, iMode, iPreset);
  if (!text) return std::nullopt;
  // Any stored text other than "1" reads as false; only a missing row lets the caller's default
  // apply.
  return *text == "1";
}

std::optional<VisQuality::PresetID> ReadID(Setting iKind, VisQuality::RenderMode iMode) {
  const auto text = Read(iKind, iMode);
  if (!text) return std::nullopt;
  const VisQuality::PresetID id = VisQuality::Convert(KORUnicodeString(*text));
  // Text that names no preset is treated like a missing row, so the getters answer their default
  // instead of Invalid.
  if (id == VisQuality::Invalid) return std::nullopt;
  return id;
}

// Stores one setting, journals the call and announces the change. A row that holds the value
// already is left alone and nothing is announced, but the call is journaled and answers as a
// write would: listeners refresh on every announcement, and most writes store what is there.
// A write the file does not take outside a transaction answers false but holds for the
// session, which the viewer and every panel read on.
bool Write(Setting iKind, VisQuality::RenderMode iMode, int iPreset, const std::optional<std::string>& iValue,
           const std::string& iJournalLine) {
  RepositoryState& state = State();
  // Encode has already reported the text it could not take; here the refusal also fails an open
  // transaction.
  if (!iValue) return Refuse();
  VisQualityRepositoryStore& store = Store();
  const Key key = KeyOf(iKind, iMode, iPreset);
  // An unsaved value rules out the shortcut below. If the file holds "0" and the session goes on
  // with an unsaved "1", setting "0" matches the file but is still a change: it must go on to drop
  // the "1" and notify.
  const bool unsaved = !store.InTransaction() && state.unsaved.count(key) != 0;
  if (!unsaved && store.Read(NameOf(iKind), iMode, iPreset) == *iValue) {
    // Even an unchanged value answers false here, because the transaction it belongs to will not
    // be committed.
    if (store.InFailedTransaction()) return false;
    VisQualityJournal::Record("Repository " + iJournalLine);
    return true;
  }
  const bool stored = store.Write(NameOf(iKind), iMode, iPreset, *iValue);
  // Inside a transaction a failed write leaves no session value, revision or journal line behind;
  // the value is kept for the session only outside one.
  if (!stored && store.InTransaction()) return false;
  // Inside a transaction the key is only noted, as a rollback may still undo the row; EndBatch
  // drops the unsaved value after a commit. Outside one, a stored write drops it at once.
  if (store.InTransaction())
    state.written.push_back(key);
  else if (stored)
    state.unsaved.erase(key);
  else
    state.unsaved[key] = *iValue;
  // A write for one mode raises two counters, its own and NoMode's; a write under NoMode itself
  // raises just the one, so that it is not counted twice.
  std::array<std::uint64_t, VisQuality::RenderModeCount>& revisions = state.revisions[static_cast<std::size_t>(iKind)];
  ++revisions[VisQuality::NoMode];
  if (iMode != VisQuality::NoMode) ++revisions[iMode];
  VisQualityJournal::Record("Repository " + iJournalLine);
  // Three changes in one batch raise the revisions three times but lead to one notification, sent
  // by EndBatch after the commit.
  if (state.store.InTransaction())
    state.pendingNotification = true;
  else
    state.publisher->SendNotification(KORSettingRepository::Repository_Modified);
  // False here means that the file did not take the value; the change has still been announced,
  // and Read answers it for this session.
  return stored;
}

bool CatalogKnows(VisQuality::PresetID iID, VisQuality::RenderMode iMode) {
  return Catalog().FindPresetValues(iID, iMode) != nullptr;
}

}  // namespace

// Unsaved values and noted keys belong to the previous file and are dropped before the
// notification, so that listeners who read in answer do not meet them. The notification goes out
// even when opening failed.
bool VisQualityRepository::Open(const std::string& iPath) {
  RepositoryState& state = State();
  const bool opened = state.store.Open(iPath);
  state.pendingNotification = false;
  state.unsaved.clear();
  state.written.clear();
  // Any setting may differ in another file, so the counters of all kinds and modes move on.
  for (auto& revisions : state.revisions)
    for (std::uint64_t& revision : revisions) ++revision;
  state.publisher->SendNotification(KORSettingRepository::Repository_Modified);
  return opened;
}

std::string VisQualityRepository::GetPath() { return Store().GetPath(); }

VisQualityRepositoryStore& VisQualityRepository::GetStore() { return Store(); }

// XDG_CONFIG_HOME is used as it stands, while a home folder gets /.config added: a home of /home/a
// gives /home/a/.config/VisQualityManagementUI/quality.sqlite. Nothing is created or opened here.
std::optional<std::string> VisQualityRepository::DefaultPath() {
  constexpr const char* kFile = "/VisQualityManagementUI/quality.sqlite";
  // A relative folder would depend on where the host was started: ignored, as the base-directory rules say.
  const char* config = KORGetEnv("XDG_CONFIG_HOME");
  if (IsAbsolute(config)) return std::string(config) + kFile;
  const std::string home = HomeFolder();
  if (home.empty()) return std::nullopt;
  return home + "/.config" + kFile;
}

std::string VisQualityRepository::GetInMemoryReason() { return Store().GetInMemoryReason(); }

// The pointer is borrowed: State keeps its own reference and is never destroyed.
KORSettingRepository* VisQualityRepository::GetRepository() { return State().publisher.get(); }

// The bounds are tested before they serve as array indexes, and arguments out of range answer 0.
std::uint64_t VisQualityRepository::GetRevision(Setting iSetting, VisQuality::RenderMode iMode) {
  if (iSetting >= Setting::Count || !VisQuality::IsRenderMode(iMode)) return 0;
  return State().revisions[static_cast<std::size_t>(iSetting)][iMode];
}

// A stored set replaces the catalogue's as a whole, without merging single values. A preset known
// to neither gives an empty set.
VisQualityData VisQualityRepository::GetPresetData(VisQuality::PresetID iID, VisQuality::RenderMode iMode) {
  if (!CheckPresetMode(iID, iMode)) return {};
  if (auto stored = DecodeData(Read(kPresetValues, iMode, iID))) return *stored;
  const VisQualityData* values = Catalog().FindPresetValues(iID, iMode);
  return values ? *values : VisQualityData();
}

bool VisQualityRepository::SetPresetData(VisQuality::PresetID iID, const VisQualityData& iData,
                                         VisQuality::RenderMode iMode) {
  if (!CheckStorablePreset(iID, iMode)) return false;
  return Write(kPresetValues, iMode, iID, EncodeData(iData),
               "SetPresetData mode=" + ModeText(iMode) + " id=" + IDText(iID) + " data=" + iData.ToText().str());
}

KORUnicodeString VisQualityRepository::GetPresetName(VisQuality::PresetID iID, VisQuality::RenderMode iMode) {
  if (!CheckPresetMode(iID, iMode)) return {};
  if (auto stored = Read(kPresetName, iMode, iID)) return *stored;
  const VisQualityCatalog::Preset* preset = Catalog().FindPreset(iID);
  // The catalogue may lack the preset, or have it without a name for this mode; both give an empty
  // name.
  return preset && preset->displayName[iMode] ? *preset->displayName[iMode] : KORUnicodeString();
}

bool VisQualityRepository::SetPresetName(VisQuality::PresetID iID, const KORUnicodeString& iName,
                                         VisQuality::RenderMode iMode) {
  if (!CheckStorablePreset(iID, iMode)) return false;
  // The name is stored as plain text, not as JSON; Quote shapes only the journal line.
  return Write(kPresetName, iMode, iID, iName.str(),
               "SetPresetName mode=" + ModeText(iMode) + " id=" + IDText(iID) +
                   " name=" + VisQualityJournal::Quote(iName.str()));
}

// Writes the same row as SetPresetName, so the later call of the two wins; only the journal tells
// them apart.
bool VisQualityRepository::SetVQMPresetName(VisQuality::PresetID iID, const KORUnicodeString& iName,
                                            VisQuality::RenderMode iMode) {
  if (!CheckStorablePreset(iID, iMode)) return false;
  return Write(kPresetName, iMode, iID, iName.str(),
               "SetVQMPresetName mode=" + ModeText(iMode) + " id=" + IDText(iID) +
                   " name=" + VisQualityJournal::Quote(iName.str()));
}

bool VisQualityRepository::GetIsActive(VisQuality::PresetID iID, VisQuality::RenderMode iMode) {
  if (!CheckPresetMode(iID, iMode)) return false;
  // Without a stored flag, a preset counts as active when the catalogue has values for it in this
  // mode.
  return ReadFlag(kActive, iMode, iID).value_or(CatalogKnows(iID, iMode));
}

bool VisQualityRepository::SetIsActive(VisQuality::PresetID iID, bool iActive, VisQuality::RenderMode iMode) {
  if (!CheckStorablePreset(iID, iMode)) return false;
  return Write(kActive, iMode, iID, iActive ? "1" : "0",
               "SetIsActive mode=" + ModeText(iMode) + " id=" + IDText(iID) + " value=" + FlagText(iActive));
}

// Read from a row of its own: SetIsActive does not change this answer, though both flags share the
// same default.
bool VisQualityRepository::GetIsVQMPresetActive(VisQuality::PresetID iID, VisQuality::RenderMode iMode) {
  if (!CheckPresetMode(iID, iMode)) return false;
  return ReadFlag(kVQMActive, iMode, iID).value_or(CatalogKnows(iID, iMode));
}

bool VisQualityRepository::SetIsVQMPresetActive(VisQuality::PresetID iID, bool iActive, VisQuality::RenderMode iMode) {
  if (!CheckStorablePreset(iID, iMode)) return false;
  return Write(kVQMActive, iMode, iID, iActive ? "1" : "0",
               "SetIsVQMPresetActive mode=" + ModeText(iMode) + " id=" + IDText(iID) + " value=" + FlagText(iActive));
}

// Stores into the same rows as SetPresetData, so GetPresetData reads back what either wrote; only
// the journal line differs.
bool VisQualityRepository::SetCustomPresetData(VisQuality::RenderMode iMode, const VisQualityData& iData,
                                               VisQuality::PresetID iID) {
  if (!CheckStorablePreset(iID, iMode)) return false;
  return Write(kPresetValues, iMode, iID, EncodeData(iData),
               "SetCustomPresetData mode=" + ModeText(iMode) + " id=" + IDText(iID) + " data=" + iData.ToText().str());
}

// Asks only whether a row is stored. Values from the catalogue do not count, and the content of
// the row is not examined.
bool VisQualityRepository::IsCustomPresetSet(VisQuality::RenderMode iMode) {
  return CheckMode(iMode) && Read(kPresetValues, iMode, VisQuality::Custom).has_value();
}

VisQuality::PresetID VisQualityRepository::GetCustomProfilePresetID(VisQuality::RenderMode iMode) {
  if (!CheckMode(iMode)) return VisQuality::Invalid;
  return ReadID(kCustomProfile, iMode).value_or(Catalog().GetModeDefaults(iMode).initialPreset);
}

bool VisQualityRepository::SetCustomProfilePresetID(VisQuality::RenderMode iMode, VisQuality::PresetID iID) {
  // The preset is the value here and not part of the key, so the mode is not mapped to its family
  // as CheckStorablePreset does; that would make several modes share one choice.
  if (!CheckStorable(iID, iMode)) return false;
  return Write(kCustomProfile, iMode, 0, IDText(iID),
               "SetCustomProfilePresetID mode=" + ModeText(iMode) + " id=" + IDText(iID));
}

bool VisQualityRepository::GetPresetLinked(VisQuality::RenderMode iMode) {
  if (!CheckMode(iMode)) return false;
  return ReadFlag(kLinked, iMode).value_or(Catalog().GetModeDefaults(iMode).linked);
}

bool VisQualityRepository::SetPresetLinked(VisQuality::RenderMode iMode, bool iLinked) {
  if (!CheckMode(iMode)) return Refuse();
  return Write(kLinked, iMode, 0, iLinked ? "1" : "0",
               "SetPresetLinked mode=" + ModeText(iMode) + " value=" + FlagText(iLinked));
}

VisQuality::PresetID VisQualityRepository::GetLastPreset(VisQuality::RenderMode iMode) {
  if (!CheckMode(iMode)) return VisQuality::Invalid;
  return ReadID(kLastPreset, iMode).value_or(Catalog().GetModeDefaults(iMode).initialPreset);
}

bool VisQualityRepository::SetLastPreset(VisQuality::PresetID iID, VisQuality::RenderMode iMode) {
  if (!CheckStorable(iID, iMode)) return false;
  return Write(kLastPreset, iMode, 0, IDText(iID), "SetLastPreset mode=" + ModeText(iMode) + " id=" + IDText(iID));
}

// The fallback is put together anew on each call and not stored, so it follows the catalogue until
// SetOverrideData writes a set for the mode.
VisQualityData VisQualityRepository::GetOverrideData(VisQuality::RenderMode iMode) {
  if (!CheckMode(iMode)) return {};
  if (auto stored = DecodeData(Read(kOverrideValues, iMode))) return *stored;
  // Not stored yet: the values of the mode's initial preset, with the catalogue's override values.
  const VisQualityCatalog& catalog = Catalog();
  const VisQualityData* initial = catalog.FindPresetValues(catalog.GetModeDefaults(iMode).initialPreset, iMode);
  VisQualityData data = initial ? *initial : VisQualityData();
  for (const KORUnicodeString& name : catalog.GetParamList(iMode).Values()) {
    // The parameter found is dereferenced at once, so each name in the mode's parameter list must
    // be known to the catalogue. A parameter without an override value for the mode keeps what the
    // initial preset gave it.
    const auto& value = catalog.FindParameter(name)->overrideValue[iMode];
    if (value) data.SetValue(name, *value);
  }
  return data;
}

bool VisQualityRepository::SetOverrideData(VisQuality::RenderMode iMode, const VisQualityData& iData) {
  if (!CheckMode(iMode)) return Refuse();
  return Write(kOverrideValues, iMode, 0, EncodeData(iData),
               "SetOverrideData mode=" + ModeText(iMode) + " data=" + iData.ToText().str());
}

// An empty list can mean a refused mode, nothing stored, or a stored list that is empty or
// unreadable; there is no fallback to the catalogue here.
KORListValKORUnicodeString VisQualityRepository::GetOverrideParameters(VisQuality::RenderMode iMode) {
  KORListValKORUnicodeString names;
  if (!CheckMode(iMode)) return names;
  const auto text = Read(kOverrideNames, iMode);
  if (!text) return names;
  const Json list = Json::parse(*text, nullptr, false);
  if (!list.is_array()) {
    KOR_REPORT("quality repository holds a name list it cannot read; no override is in force");
    return names;
  }
  for (const Json& name : list) {
    if (name.is_string()) names.Append(name.get<std::string>());
  }
  return names;
}

bool VisQualityRepository::SetOverrideParameters(const KORListValKORUnicodeString& iNames,
                                                 VisQuality::RenderMode iMode) {
  if (!CheckMode(iMode)) return Refuse();
  // Starts as an array so that an empty list is stored as [] and read back as one; null would be
  // reported as unreadable.
  Json list = Json::array();
  for (const KORUnicodeString& name : iNames.Values()) list.push_back(name.str());
  return Write(kOverrideNames, iMode, 0, Encode(list, "a name list"),
               "SetOverrideParameters mode=" + ModeText(iMode) + " names=" + NamesText(iNames));
}

void VisQualityRepository::BeginBatch(bool iKeptPreset) {
  VisQualityRepositoryStore& store = Store();
  // Batches may nest. Only the outermost one resets the gathered state and is journaled, and the
  // test must come before Begin, which opens the transaction.
  if (!store.InTransaction()) {
    State().pendingNotification = false;
    State().written.clear();
    VisQualityJournal::Record("Repository BeginBatch");
  }
  store.Begin(iKeptPreset);
  // A batch that must keep a preset is refused at the start when the store is only in memory, with
  // the reason why no file is used. Other batches go ahead in memory.
  if (iKeptPreset && !store.GetInMemoryReason().empty())
    store.RefuseTransaction(store.GetInMemoryReason() + "; the settings of this session reach no file");
}

// The general sentence stands in when the store has noted no problem of its own.
std::string VisQualityRepository::GetBatchProblem() {
  const std::string& problem = State().store.GetProblem();
  return problem.empty() ? "the quality repository refused a setting" : problem;
}

bool VisQualityRepository::EndBatch(bool iCommit) {
  RepositoryState& state = State();
  const bool committed = state.store.End(iCommit);
  // The end of an inner batch stops here: the keys and the pending notification wait for the
  // outermost EndBatch.
  if (state.store.InTransaction()) return committed;
  VisQualityJournal::Record(committed ? "Repository CommitBatch" : "Repository RollbackBatch");
  // The file now holds these values, so the session's own copies are dropped. After a rollback
  // they stay, as the file still lacks them.
  if (committed)
    for (const Key& key : state.written) state.unsaved.erase(key);
  state.written.clear();
  if (committed && state.pendingNotification)
    state.publisher->SendNotification(KORSettingRepository::Repository_Modified);
  state.pendingNotification = false;
  return committed;
}
