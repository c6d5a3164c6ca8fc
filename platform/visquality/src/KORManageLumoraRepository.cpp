/*
 * Answers whether the ray tracer is in use: a process-wide choice once the setter has run, and
 * before that whatever the current catalogue says, looked up afresh on each call.
 */
#include "visquality/KORManageLumoraRepository.h"

#include <optional>

#include "visquality/VisQualityBackEnd.h"
#include "visquality/VisQualityCatalog.h"
#include "visquality/VisQualityJournal.h"

namespace {
std::optional<bool>& UseRayTracer() {
  static std::optional<bool> use;
  return use;
}
}  // namespace

bool KORManageLumoraRepository::KORGetUseRTLumora() {
  return UseRayTracer().value_or(VisQualityBackEnd::GetCatalog().UsesRayTracer());
}

void KORManageLumoraRepository::KORSetUseRTLumora(bool iUse) {
  UseRayTracer() = iUse;
  VisQualityJournal::Record(std::string("SetUseRTLumora ") + (iUse ? "on" : "off"));
}
