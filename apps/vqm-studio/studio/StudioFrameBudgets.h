#pragma once
// The frame rates the viewer tabs' cost readouts measure each view against, kept between runs in
// the studio's settings file. With no file the usual rates hold and nothing is written.
#include <QString>

struct StudioFrameBudgets {
  static constexpr int kLowestHz = 1;
  static constexpr int kHighestHz = 240;

  int stillHz = 60;
  int movingHz = 30;
  int virtualRealityHz = 90;

  // A rate missing from the file, or not a whole number from kLowestHz to kHighestHz, is the usual one.
  static StudioFrameBudgets Load(const QString& iFile);
  void Save(const QString& iFile) const;

  bool operator==(const StudioFrameBudgets&) const = default;
};
