#pragma once
// The user's persistent quality settings (SQLite, one file per user). Where nothing is stored
// yet, getters answer from the quality catalogue. Invalid and Modified are never stored as
// preset ids: a setter given one reports it and stores nothing. Each setter is one
// transaction unless a VisQualityRepositoryTransaction is open, which it then joins. A setter
// on its own that the file does not take (a full disk) is reported, answers false and still
// holds for the rest of the session, so that the viewer and the panels go on; a transaction
// reads and writes the file alone.
// NoMode is stored as StaticMode. A saved custom preset (VQMPreset1..10) is kept once for its
// family: any rasterizer mode reads and writes it under StaticMode, any GI mode under GIStaticMode.
#include <cstdint>
#include <optional>
#include <string>

#include "kor/KORListValKORUnicodeString.h"
#include "visquality/VisQuality.h"
#include "visquality/VisQualityData.h"

class KORSettingRepository;
class VisQualityRepositoryStore;

class VisQualityRepository {
 public:
  // Opens the repository file (":memory:" for none); a file that cannot serve is reported and
  // the session keeps its settings in memory. Without a call, the first use opens
  // $VQM_REPOSITORY, else DefaultPath(), else (no home folder known) reports that there is no
  // configuration folder and keeps the settings in memory. Returns whether the path itself is in use.
  static bool Open(const std::string& iPath);
  static std::string GetPath();
  // $XDG_CONFIG_HOME when absolute, else the home folder's .config (HOME when absolute, else the
  // password database's), then /VisQualityManagementUI/quality.sqlite; none without a home folder.
  static std::optional<std::string> DefaultPath();
  // Empty while writes reach the file asked for (or the ":memory:" asked for); otherwise why the
  // session keeps its settings in memory only, which no import or saved preset accepts.
  static std::string GetInMemoryReason();
  // The publisher of Repository_Modified, sent after each change (once per transaction).
  static KORSettingRepository* GetRepository();

  // The kinds of stored settings, and how many real changes each has seen in this process
  // (opening a repository changes every kind; a write of the stored value changes none), so that
  // a listener of Repository_Modified refreshes only after a change of what it shows.
  enum class Setting {
    PresetValues,
    PresetName,
    Active,
    VQMActive,
    CustomProfile,
    Linked,
    LastPreset,
    OverrideValues,
    OverrideNames,
    Count
  };
  // NoMode counts the changes in every mode.
  static std::uint64_t GetRevision(Setting iSetting, VisQuality::RenderMode iMode = VisQuality::NoMode);

  static VisQualityData GetPresetData(VisQuality::PresetID iID, VisQuality::RenderMode iMode);
  static bool SetPresetData(VisQuality::PresetID iID, const VisQualityData& iData, VisQuality::RenderMode iMode);
  static KORUnicodeString GetPresetName(VisQuality::PresetID iID, VisQuality::RenderMode iMode);
  static bool SetPresetName(VisQuality::PresetID iID, const KORUnicodeString& iName, VisQuality::RenderMode iMode);
  static bool GetIsActive(VisQuality::PresetID iID, VisQuality::RenderMode iMode);
  static bool SetIsActive(VisQuality::PresetID iID, bool iActive, VisQuality::RenderMode iMode);
  static bool GetIsVQMPresetActive(VisQuality::PresetID iID, VisQuality::RenderMode iMode);
  static bool SetIsVQMPresetActive(VisQuality::PresetID iID, bool iActive, VisQuality::RenderMode iMode);
  static bool SetVQMPresetName(VisQuality::PresetID iID, const KORUnicodeString& iName, VisQuality::RenderMode iMode);
  // The values of a preset of the mode: Custom for the mode's custom values, or a saved slot.
  static bool SetCustomPresetData(VisQuality::RenderMode iMode, const VisQualityData& iData, VisQuality::PresetID iID);
  // Whether custom values of the mode were stored.
  static bool IsCustomPresetSet(VisQuality::RenderMode iMode);
  static VisQuality::PresetID GetCustomProfilePresetID(VisQuality::RenderMode iMode);
  static bool SetCustomProfilePresetID(VisQuality::RenderMode iMode, VisQuality::PresetID iID);
  static bool GetPresetLinked(VisQuality::RenderMode iMode);
  static bool SetPresetLinked(VisQuality::RenderMode iMode, bool iLinked);
  static VisQuality::PresetID GetLastPreset(VisQuality::RenderMode iMode);
  static bool SetLastPreset(VisQuality::PresetID iID, VisQuality::RenderMode iMode);
  static VisQualityData GetOverrideData(VisQuality::RenderMode iMode);
  static bool SetOverrideData(VisQuality::RenderMode iMode, const VisQualityData& iData);
  static KORListValKORUnicodeString GetOverrideParameters(VisQuality::RenderMode iMode);
  static bool SetOverrideParameters(const KORListValKORUnicodeString& iNames, VisQuality::RenderMode iMode);

 private:
  friend class VisQualityRepositoryTransaction;
  // The measurements live in the same file, in a table of their own.
  friend class VisQualityMeasurements;
  static VisQualityRepositoryStore& GetStore();
  static void BeginBatch(bool iKeptPreset);
  static bool EndBatch(bool iCommit);
  static std::string GetBatchProblem();
};
