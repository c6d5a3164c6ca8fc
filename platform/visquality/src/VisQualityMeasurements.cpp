/*
 * Puts the transaction, the failure reports and the journal line around the measurement table's
 * statements. Save replaces a key's rows between the store's Begin and End and journals the change
 * only once End has succeeded. Load reads the rows directly and turns both a failure and an empty
 * result into nullopt.
 */
#include "visquality/VisQualityMeasurements.h"

#include "VisQualityMeasurementTable.h"
#include "VisQualityRepositoryStore.h"
#include "kor/KORFailureReport.h"
#include "visquality/VisQualityJournal.h"
#include "visquality/VisQualityRepository.h"

namespace {

void Report(const std::string& text) { KORReportFailure(text.c_str(), __FILE__, __LINE__); }

std::string KeyText(const VisQualityMeasurementKey& iKey) {
  return "renderer=\"" + iKey.renderer + "\" driver=\"" + iKey.driver + "\" scene=\"" + iKey.scene + "\"";
}

}  // namespace

bool VisQualityMeasurements::Save(const VisQualityMeasurementKey& iKey, const VisQualityMeasured& iMeasured) {
  VisQualityRepositoryStore& store = VisQualityRepository::GetStore();
  std::string problem;
  // End is called even when Begin failed, so the two stay paired.
  if (!store.Begin()) return store.End(false);
  const bool replaced = VisQualityMeasurementTable::Replace(store.GetDatabase(), iKey, iMeasured, problem);
  if (!replaced) Report("quality repository cannot store measurements: " + problem);
  // End comes first in the test because it must run whatever Replace returned; it is told the
  // outcome.
  if (!store.End(replaced) || !replaced) return false;
  std::size_t costs = 0;
  // Counts costs over the modes: 3 in one and 4 in another are journalled as costs=7.
  for (VisQuality::RenderMode mode : iMeasured.table.GetModes()) costs += iMeasured.table.Get(mode).size();
  VisQualityJournal::Record("Repository SetMeasurements " + KeyText(iKey) + " date=" + iMeasured.date +
                            " costs=" + std::to_string(costs));
  return true;
}

std::optional<VisQualityMeasured> VisQualityMeasurements::Load(const VisQualityMeasurementKey& iKey) {
  VisQualityMeasured measured;
  std::string problem;
  if (!VisQualityMeasurementTable::Read(VisQualityRepository::GetStore().GetDatabase(), iKey, measured, problem)) {
    Report("quality repository cannot read measurements: " + problem);
    return std::nullopt;
  }
  // A key without usable rows is no failure, so nothing is reported, unlike above.
  if (measured.table.IsEmpty()) return std::nullopt;
  return measured;
}
