/*
 * Gathers into one value what a viewer renders with through a slot. Read settles the mode first,
 * because the preset, its values and its name are all looked up by mode.
 */
#include "StudioSlotQuality.h"

#include "StudioQualityWords.h"
#include "visquality/KORVizViewer.h"
#include "visquality/VisQualityServices.h"
#include "visquality/VisQualityTools.h"

StudioSlotQuality StudioSlotQuality::Read(KORVizViewer& iViewer, int iSlot) {
  StudioSlotQuality quality;
  quality.slot = iSlot;
  // The virtual-reality slot is not a tools type, so its mode is set here rather than asked of the
  // tools.
  quality.mode = iSlot == KORVizViewer::VRSlot ? VisQuality::VRMode : VisQualityTools::GetRenderModeOf(iSlot);
  quality.applied = iViewer.GetApplied(iSlot).kind != KORVizViewer::AppliedQuality::None;
  // Before anything is applied the viewer renders the mode's last preset.
  quality.id = VisQualityServices::GetCurrentQuality(&iViewer, quality.mode, quality.values);
  quality.preset = StudioQualityWords::Preset(quality.id, quality.mode);
  return quality;
}

int StudioSlotQuality::StillViewSlot(const KORVizViewer& iViewer) {
  // Virtual reality is tested first, so it wins when ray tracing is on as well.
  if (iViewer.IsInVirtualReality()) return KORVizViewer::VRSlot;
  if (iViewer.ViewMode(KORVizViewer::RayTracingViewMode)) return VisQualityTools::GIStatic;
  return VisQualityTools::StaticRasterizer;
}

QString StudioSlotQuality::ModeName(VisQuality::RenderMode iMode) {
  return QString::fromStdString(VisQuality::Convert(iMode).str());
}
