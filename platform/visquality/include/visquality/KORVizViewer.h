#pragma once
// The simulated 3D viewer. It keeps the quality applied through each tools type (0 to 4) and
// the virtual-reality quality, its view mode, support, environment and virtual-reality state,
// and announces its notifications. The host-side setters are what the command-line host and
// tests drive; each change is journaled with "viewer=NAME" last.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "kor/KOREventPublisher.h"
#include "kor/KORString.h"
#include "visquality/KORSupport.h"
#include "visquality/VisQuality.h"
#include "visquality/VisQualityData.h"

class KORVizViewer : public KOREventPublisher {
  KOR_DECLARE_METACLASS(KORVizViewer)
 public:
  static const char* const VIEWER_VIEWMODE_CHANGED;
  static const char* const VIEWER_BACKGROUND_CHANGED;
  static const char* const VIEWER_DESTROYED;
  // Sent after a slot's applied quality changed, so that what renders the viewer follows it.
  static const char* const VIEWER_QUALITY_APPLIED;

  static constexpr int RayTracingViewMode = 0x200000;
  // Slot of the virtual-reality quality, after the five tools types.
  static constexpr int VRSlot = 5;
  static constexpr int SlotCount = 6;

  struct AppliedQuality {
    enum Kind { None, ByID, ByData };
    Kind kind = None;
    VisQuality::PresetID id = VisQuality::Invalid;
    VisQualityData values;
  };

  // A new viewer, owned by the caller (reference count 1).
  static KORVizViewer* Create(const KORString& iName);
  // The viewers alive in the process, in creation order.
  static const std::vector<KORVizViewer*>& GetViewers();

  const KORString& GetName() const { return _name; }
  int ViewMode(int iMask) const { return _viewMode & iMask; }
  KORSupport* GetSupport() { return &_support; }
  // The environment's name, empty without one.
  KORString GetInfiniteEnvironmentRootName() const;

  // Host side: each sends its notification when the state changes.
  void SetRayTracing(bool iOn);      // VIEWER_VIEWMODE_CHANGED, then the GI static tools' RENDERMODE_MODIFIED
  void SetVirtualReality(bool iOn);  // VIEWER_VIEWMODE_CHANGED
  void SetOutline(bool iOn);         // VIEWER_VIEWMODE_CHANGED
  void SetEnvironment(const KORString& iName);  // VIEWER_BACKGROUND_CHANGED; empty removes it
  // VIEWER_BACKGROUND_CHANGED; kept for the environments to come as well.
  void SetBloomType(int iBloomType);
  // Sends VIEWER_DESTROYED once; the destructor sends it when this was not called.
  void Destroy();
  bool IsDestroyed() const { return _destroyed; }

  bool IsInVirtualReality() const { return _virtualReality; }
  // The quality mode text handed to the tools; empty means each tools' own render mode.
  const KORUnicodeString& GetQualityMode() const { return _qualityMode; }
  void SetQualityMode(const KORUnicodeString& iMode) { _qualityMode = iMode; }

  // The dynamic-to-static link of the rasterizer (StaticMode) or GI (GIStaticMode) family;
  // unset until the services set it.
  std::optional<bool> GetPresetLinked(VisQuality::RenderMode iFamily) const {
    return _presetLinked[iFamily == VisQuality::GIStaticMode];
  }
  void SetPresetLinked(VisQuality::RenderMode iFamily, bool iLinked) {
    _presetLinked[iFamily == VisQuality::GIStaticMode] = iLinked;
  }

  // Slot 0 to 4 (tools type) or VRSlot.
  const AppliedQuality& GetApplied(int iSlot) const;
  // Sends VIEWER_QUALITY_APPLIED.
  void SetApplied(int iSlot, AppliedQuality iQuality);
  // "preset NAME", "custom {PARAM=VALUE,...}" or "none".
  std::string DescribeApplied(int iSlot) const;
  static int SlotOf(VisQuality::RenderMode iMode);

 protected:
  ~KORVizViewer() override;

 private:
  explicit KORVizViewer(KORString iName);
  void Announce(const char* iNotification, const std::string& iJournalLine);

  KORString _name;
  int _viewMode = 0;
  bool _virtualReality = false;
  bool _destroyed = false;
  int _bloomType = 0;
  KORUnicodeString _qualityMode;
  KORSupport _support;
  std::array<AppliedQuality, SlotCount> _applied;
  std::array<std::optional<bool>, 2> _presetLinked;
};
