#pragma once
// The preset a rasterizer render mode starts with on a device, chosen from measured costs and
// explained in words. Only Low < Medium < High < Ultra are candidates: Default, Immersive, user
// and saved presets are measured and shown, never recommended. A candidate fits when its frame
// time is at most kFrameMargin of the mode's budget (kUltraFrameMargin for Ultra, whose cost
// varies most with the view) and, when the device's video memory is known, its video memory at
// most kMemoryMargin of it. The highest candidate that fits is recommended; Low when none does.
#include <optional>
#include <string>
#include <vector>

#include "visquality/VisQuality.h"
#include "visquality/VisQualityCostTable.h"

class VisQualityRecommender {
 public:
  static constexpr double kFrameMargin = 0.9;
  static constexpr double kUltraFrameMargin = 0.8;
  static constexpr double kMemoryMargin = 0.9;
  // The rasterizer modes, in the order they are recommended.
  static const VisQuality::RenderMode kModes[3];

  // The frame rates each mode must keep.
  struct Budgets {
    double stillHz = 60;
    double movingHz = 30;
    double vrHz = 90;

    // Milliseconds a frame of the mode may take.
    double FrameMs(VisQuality::RenderMode iMode) const;
  };

  struct Recommendation {
    VisQuality::RenderMode mode = VisQuality::NoMode;
    // Invalid when no candidate was measured in the mode.
    VisQuality::PresetID preset = VisQuality::Invalid;
    // "High: 9.8 ms of a 16.7 ms budget; Ultra would take 21.0 ms"
    std::string reason;
  };

  // Without a video memory, memory is not checked, and each reason says so.
  VisQualityRecommender(Budgets iBudgets, std::optional<double> iVideoMemoryMiB);

  Recommendation Recommend(const VisQualityCostTable& iTable, VisQuality::RenderMode iMode) const;
  // One per rasterizer mode, in kModes order.
  std::vector<Recommendation> RecommendAll(const VisQualityCostTable& iTable) const;

 private:
  double FrameLimitMs(VisQuality::RenderMode iMode, VisQuality::PresetID iID) const;
  bool FrameFits(VisQuality::RenderMode iMode, VisQuality::PresetID iID, const VisQualityCost& iCost) const;
  bool MemoryFits(const VisQualityCost& iCost) const;
  // What keeps a candidate out: "take 21.0 ms", "need 7800 MiB, more than ...".
  std::string Shortfall(VisQuality::RenderMode iMode, VisQuality::PresetID iID, const VisQualityCost& iCost,
                        bool iWithBudget) const;

  Budgets _budgets;
  std::optional<double> _videoMemoryMiB;
};
