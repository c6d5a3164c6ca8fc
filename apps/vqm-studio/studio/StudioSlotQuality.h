#pragma once
// What a viewer renders with through one of its quality slots (the five tools types and the
// virtual-reality quality): the render mode, the preset in force and the values applied.
#include <QString>

#include "visquality/VisQuality.h"
#include "visquality/VisQualityData.h"

class KORVizViewer;

struct StudioSlotQuality {
  int slot = 0;
  VisQuality::RenderMode mode = VisQuality::NoMode;
  bool applied = false;
  VisQuality::PresetID id = VisQuality::Invalid;
  // The preset in force by the name the panel shows for it ("High", "Evening review"); before
  // anything is applied, the mode's last preset.
  QString preset;
  VisQualityData values;

  static StudioSlotQuality Read(KORVizViewer& iViewer, int iSlot);
  // The slot the still view renders with: virtual reality, ray tracing or the rasterizer.
  static int StillViewSlot(const KORVizViewer& iViewer);
  static QString ModeName(VisQuality::RenderMode iMode);
};
