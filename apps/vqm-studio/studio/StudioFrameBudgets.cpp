#include "StudioFrameBudgets.h"

#include <QSettings>

namespace {
const char* const kStillKey = "budgets/stillHz";
const char* const kMovingKey = "budgets/movingHz";
const char* const kVirtualRealityKey = "budgets/virtualRealityHz";

int Rate(const QSettings& iSettings, const char* iKey, int iUsual) {
  bool whole = false;
  const int hz = iSettings.value(iKey).toString().toInt(&whole);
  return whole && hz >= StudioFrameBudgets::kLowestHz && hz <= StudioFrameBudgets::kHighestHz ? hz : iUsual;
}
}  // namespace

StudioFrameBudgets StudioFrameBudgets::Load(const QString& iFile) {
  StudioFrameBudgets budgets;
  if (iFile.isEmpty()) return budgets;
  const QSettings settings(iFile, QSettings::IniFormat);
  budgets.stillHz = Rate(settings, kStillKey, budgets.stillHz);
  budgets.movingHz = Rate(settings, kMovingKey, budgets.movingHz);
  budgets.virtualRealityHz = Rate(settings, kVirtualRealityKey, budgets.virtualRealityHz);
  return budgets;
}

void StudioFrameBudgets::Save(const QString& iFile) const {
  if (iFile.isEmpty()) return;
  QSettings settings(iFile, QSettings::IniFormat);
  settings.setValue(kStillKey, stillHz);
  settings.setValue(kMovingKey, movingHz);
  settings.setValue(kVirtualRealityKey, virtualRealityHz);
  settings.sync();
}
