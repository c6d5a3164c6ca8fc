/*
 * Keeps a process-wide quality manager version that stands over the catalogue's own once it is
 * set. Until then each read asks the current catalogue, so loading another one can change the
 * answer.
 */
#include "visquality/KORVisBaseEnv.h"

#include <optional>
#include <string>

#include "visquality/VisQualityBackEnd.h"
#include "visquality/VisQualityCatalog.h"
#include "visquality/VisQualityJournal.h"

namespace {
std::optional<int>& Version() {
  static std::optional<int> version;
  return version;
}
}  // namespace

int KORVisBaseEnv::GetVisualQualityManagerVersion() {
  return Version().value_or(VisQualityBackEnd::GetCatalog().GetQualityManagerVersion());
}

void KORVisBaseEnv::SetVisualQualityManagerVersion(int iVersion) {
  Version() = iVersion;
  VisQualityJournal::Record("SetVisualQualityManagerVersion version=" + std::to_string(iVersion));
}
