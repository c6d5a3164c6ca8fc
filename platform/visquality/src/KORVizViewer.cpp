/*
 * Keeps a viewer's display state, the quality applied in each slot, and the process-wide list of
 * live viewers. The display setters store the new state first and then call Announce, which
 * journals the change and notifies subscribers, so a listener reading the viewer back sees the new
 * value. SetApplied notifies without a journal line.
 */
#include "visquality/KORVizViewer.h"

#include <algorithm>
#include <memory>

#include "visquality/VisQualityJournal.h"
#include "visquality/VisQualityTools.h"

KOR_DEFINE_METACLASS(KORVizViewer, KOREventPublisher, "Framework")

const char* const KORVizViewer::VIEWER_VIEWMODE_CHANGED = "VIEWER_VIEWMODE_CHANGED";
const char* const KORVizViewer::VIEWER_BACKGROUND_CHANGED = "VIEWER_BACKGROUND_CHANGED";
const char* const KORVizViewer::VIEWER_DESTROYED = "VIEWER_DESTROYED";
const char* const KORVizViewer::VIEWER_QUALITY_APPLIED = "VIEWER_QUALITY_APPLIED";

namespace {
std::vector<KORVizViewer*>& Viewers() {
  static std::vector<KORVizViewer*> viewers;
  return viewers;
}
const char* OnOff(bool iOn) { return iOn ? "on" : "off"; }
}  // namespace

KORVizViewer* KORVizViewer::Create(const KORString& iName) { return new KORVizViewer(iName); }

// The live list, not a copy: creating or deleting a viewer while iterating over it invalidates the
// iterators.
const std::vector<KORVizViewer*>& KORVizViewer::GetViewers() { return Viewers(); }

KORVizViewer::KORVizViewer(KORString iName) : _name(std::move(iName)) { Viewers().push_back(this); }

// Destroy runs before the erase, so listeners of VIEWER_DESTROYED still find this viewer in
// GetViewers.
KORVizViewer::~KORVizViewer() {
  Destroy();
  auto& viewers = Viewers();
  viewers.erase(std::remove(viewers.begin(), viewers.end(), this), viewers.end());
}

KORString KORVizViewer::GetInfiniteEnvironmentRootName() const {
  const KORVisInfiniteEnvironment* environment = _support.GetLetter()->GetResultInfEnv();
  return environment ? environment->GetRootName() : KORString();
}

void KORVizViewer::Announce(const char* iNotification, const std::string& iJournalLine) {
  VisQualityJournal::Record(iJournalLine + " viewer=" + _name.str());
  SendNotification(iNotification);
}

void KORVizViewer::SetRayTracing(bool iOn) {
  if ((ViewMode(RayTracingViewMode) != 0) == iOn) return;
  // The guard above has shown that the bit differs from iOn, so flipping it gives exactly iOn.
  _viewMode ^= RayTracingViewMode;
  Announce(VIEWER_VIEWMODE_CHANGED, std::string("SetRayTracing ") + OnOff(iOn));
  // GetTools is null when the catalogue does not list the GI static type; the viewer's own
  // notification has gone out by then either way.
  if (VisQualityTools* giTools = VisQualityTools::GetTools(VisQualityTools::GIStatic))
    giTools->SendNotification(VisQualityTools::RENDERMODE_MODIFIED);
}

void KORVizViewer::SetVirtualReality(bool iOn) {
  if (_virtualReality == iOn) return;
  _virtualReality = iOn;
  Announce(VIEWER_VIEWMODE_CHANGED, std::string("SetVirtualReality ") + OnOff(iOn));
}

void KORVizViewer::SetOutline(bool iOn) {
  if ((_support.ViewMode(KORSupport::OutlineViewMode) != 0) == iOn) return;
  _support.SetViewMode(_support.GetViewMode() ^ KORSupport::OutlineViewMode);
  Announce(VIEWER_VIEWMODE_CHANGED, std::string("SetOutline ") + OnOff(iOn));
}

void KORVizViewer::SetEnvironment(const KORString& iName) {
  std::unique_ptr<KORVisInfiniteEnvironment> environment;
  if (!iName.IsEmpty()) {
    environment = std::make_unique<KORVisInfiniteEnvironment>(iName);
    // A new environment starts with the bloom type the viewer remembers, so a type set earlier,
    // even with no environment, is not lost. An empty name leaves the pointer null and removes the
    // environment.
    environment->SetBloomType(_bloomType);
  }
  _support.GetLetter()->SetResultInfEnv(std::move(environment));
  Announce(VIEWER_BACKGROUND_CHANGED, "SetEnvironment name=" + VisQualityJournal::Quote(iName.str()));
}

void KORVizViewer::SetBloomType(int iBloomType) {
  _bloomType = iBloomType;
  if (KORVisInfiniteEnvironment* environment = _support.GetLetter()->GetResultInfEnv())
    environment->SetBloomType(iBloomType);
  Announce(VIEWER_BACKGROUND_CHANGED, "SetBloomType type=" + std::to_string(iBloomType));
}

void KORVizViewer::Destroy() {
  if (_destroyed) return;
  // Set before announcing, so a listener that calls Destroy again returns at once and the
  // notification goes out only once.
  _destroyed = true;
  Announce(VIEWER_DESTROYED, "Destroy");
}

const KORVizViewer::AppliedQuality& KORVizViewer::GetApplied(int iSlot) const {
  return _applied.at(static_cast<std::size_t>(iSlot));
}

void KORVizViewer::SetApplied(int iSlot, AppliedQuality iQuality) {
  // at() throws std::out_of_range for a bad slot; a negative one becomes a huge index through the
  // cast.
  _applied.at(static_cast<std::size_t>(iSlot)) = std::move(iQuality);
  SendNotification(VIEWER_QUALITY_APPLIED);
}

std::string KORVizViewer::DescribeApplied(int iSlot) const {
  const AppliedQuality& applied = GetApplied(iSlot);
  switch (applied.kind) {
    case AppliedQuality::ByID: return "preset " + VisQuality::Convert(applied.id).str();
    case AppliedQuality::ByData: return "custom " + applied.values.ToText().str();
    default: return "none";
  }
}

int KORVizViewer::SlotOf(VisQuality::RenderMode iMode) {
  // VR has no tools type, so GetToolType would put it in another mode's slot; it is tested first
  // to keep its applied quality apart.
  return iMode == VisQuality::VRMode ? VRSlot : VisQualityTools::GetToolType(iMode);
}
