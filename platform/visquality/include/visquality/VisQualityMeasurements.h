#pragma once
// Measured costs of the presets, kept in the repository file beside the settings, by device and
// scene: a table measured on another device, driver or scene is never used for this one. They
// are the hosts' (the library never reads them) and never go into preset files.
#include <optional>
#include <string>

#include "visquality/VisQualityCostTable.h"

// The device (as its driver names it) and the scene a cost table was measured on.
struct VisQualityMeasurementKey {
  std::string renderer;
  std::string driver;
  std::string scene;
};

struct VisQualityMeasured {
  VisQualityCostTable table;
  // The day of the measurement, as the host gave it ("2027-01-02").
  std::string date;
};

class VisQualityMeasurements {
 public:
  // Replaces everything measured on the key's device and scene, in one transaction (or the
  // open VisQualityRepositoryTransaction); journaled. False, reported, when it cannot be stored.
  static bool Save(const VisQualityMeasurementKey& iKey, const VisQualityMeasured& iMeasured);
  // What was measured on exactly that device and scene; none when nothing was.
  static std::optional<VisQualityMeasured> Load(const VisQualityMeasurementKey& iKey);
};
