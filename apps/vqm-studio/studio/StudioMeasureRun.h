#pragma once
// The studio's --measure: every rasterizer preset measured in a 3D view of its own, not shown on
// screen, the costs kept by device and scene, then printed on standard output as one table per
// mode, each followed by what its parameters save at Low, and the recommendation per mode, for
// scripts that check a renderer or a device.
#include <QString>
#include <iosfwd>
#include <string>

#include "StudioPresetMeasurer.h"

class StudioMeasureRun {
 public:
  // The view's size: what the tables of different runs compare at.
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 500;

  // The exit status: 0 once printed, 1 (the reason on iErr) when nothing could be measured.
  static int Run(const QString& iSceneFile, StudioPresetMeasurer::Frames iFrames, std::ostream& iOut,
                 std::ostream& iErr);
  // One row of a mode's savings table: name, saving in ms, share in %, each column kept apart by
  // a space however wide its value.
  static std::string SavingsRow(const StudioParameterSavings::Saving& iSaving);
};
