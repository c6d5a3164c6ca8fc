#include "StudioSlotQuality.h"

#include "visquality/KORVizViewer.h"
#include "visquality/VisQualityServices.h"
#include "visquality/VisQualityTools.h"

StudioSlotQuality StudioSlotQuality::Read(KORVizViewer& iViewer, int iSlot) {
  StudioSlotQuality quality;
  quality.slot = iSlot;
  quality.mode = iSlot == KORVizViewer::VRSlot ? VisQuality::VRMode : VisQualityTools::GetRenderModeOf(iSlot);
  quality.applied = iViewer.GetApplied(iSlot).kind != KORVizViewer::AppliedQuality::None;
  // Before anything is applied the viewer renders the mode's last preset.
  const VisQuality::PresetID id = VisQualityServices::GetCurrentQuality(&iViewer, quality.mode, quality.values);
  quality.id = id;
  quality.preset = QString::fromStdString(VisQuality::Convert(id).str());
  // A preset the user named (saved and user presets) shows by its name as well.
  const QString shown = QString::fromStdString(VisQualityTools::GetPresetDisplayName(id, quality.mode).str());
  if (id != VisQuality::Modified && !shown.isEmpty() && shown != quality.preset)
    quality.preset = shown + " (" + quality.preset + ")";
  return quality;
}

int StudioSlotQuality::StillViewSlot(const KORVizViewer& iViewer) {
  if (iViewer.IsInVirtualReality()) return KORVizViewer::VRSlot;
  if (iViewer.ViewMode(KORVizViewer::RayTracingViewMode)) return VisQualityTools::GIStatic;
  return VisQualityTools::StaticRasterizer;
}

QString StudioSlotQuality::ModeName(VisQuality::RenderMode iMode) {
  return QString::fromStdString(VisQuality::Convert(iMode).str());
}
