/*
 * Picks, for a render mode, the highest preset from Low to Ultra whose measured frame time and
 * video memory fit the budgets, and words the reason for the choice. Recommend looks up each
 * candidate's cost in the table and FrameFits and MemoryFits judge it. Shortfall repeats the same
 * two tests to say in words why a preset does not fit.
 */
#include "visquality/VisQualityRecommender.h"

#include <cmath>
#include <cstdio>

namespace {

// The ascending order matters: Recommend lets the last fit win and finds the next higher preset by
// walking on from it.
constexpr VisQuality::PresetID kCandidates[] = {VisQuality::Low, VisQuality::Medium, VisQuality::High,
                                                VisQuality::Ultra};
// A figure written to the limit itself fits, whatever the rounding of the budget's division.
constexpr double kToleranceMs = 1e-9;

std::string Format(const char* iFormat, double iValue) {
  char text[64];
  std::snprintf(text, sizeof text, iFormat, iValue);
  return text;
}

std::string Ms(double iValue) { return Format("%.1f ms", iValue); }
// Whole figures as they are, others to a tenth.
std::string MiB(double iValue) { return Format(std::floor(iValue) == iValue ? "%.0f MiB" : "%.1f MiB", iValue); }
std::string Name(VisQuality::PresetID iID) { return VisQuality::Convert(iID).str(); }

}  // namespace

const VisQuality::RenderMode VisQualityRecommender::kModes[3] = {VisQuality::StaticMode, VisQuality::DynamicMode,
                                                                 VisQuality::VRMode};

// Modes other than DynamicMode and VRMode use stillHz. A rate of 50 Hz gives 1000 / 50 = 20 ms.
double VisQualityRecommender::Budgets::FrameMs(VisQuality::RenderMode iMode) const {
  const double hz = iMode == VisQuality::DynamicMode ? movingHz : iMode == VisQuality::VRMode ? vrHz : stillHz;
  return 1000.0 / hz;
}

VisQualityRecommender::VisQualityRecommender(Budgets iBudgets, std::optional<double> iVideoMemoryMiB)
    : _budgets(iBudgets), _videoMemoryMiB(iVideoMemoryMiB) {}

double VisQualityRecommender::FrameLimitMs(VisQuality::RenderMode iMode, VisQuality::PresetID iID) const {
  return (iID == VisQuality::Ultra ? kUltraFrameMargin : kFrameMargin) * _budgets.FrameMs(iMode);
}

bool VisQualityRecommender::FrameFits(VisQuality::RenderMode iMode, VisQuality::PresetID iID,
                                      const VisQualityCost& iCost) const {
  return iCost.frameMs <= FrameLimitMs(iMode, iID) + kToleranceMs;
}

bool VisQualityRecommender::MemoryFits(const VisQualityCost& iCost) const {
  return !_videoMemoryMiB || iCost.videoMiB <= kMemoryMargin * *_videoMemoryMiB + kToleranceMs;
}

// The text continues a sentence that ends in "would" and is empty when both tests pass, so callers
// ask only about a preset that failed one.
std::string VisQualityRecommender::Shortfall(VisQuality::RenderMode iMode, VisQuality::PresetID iID,
                                             const VisQualityCost& iCost, bool iWithBudget) const {
  std::string text;
  if (!FrameFits(iMode, iID, iCost)) {
    const double budget = _budgets.FrameMs(iMode);
    const double limit = FrameLimitMs(iMode, iID);
    // A time just past its limit is shown finer than one that reads the same.
    const char* precision = Ms(iCost.frameMs) == Ms(limit) ? "%.2f ms" : "%.1f ms";
    // With a limit of 15 ms, a time of 15.04 ms would read 15.0 like the limit itself, so two
    // decimals are used: 15.04 against 15.00.
    text = "take " + Format(precision, iCost.frameMs);
    // Past the whole budget the margin needs no mention. Between limit and budget it does, or the
    // time would seem to fit. iWithBudget is false where the caller's text has already given the
    // budget.
    if (iCost.frameMs > budget)
      text += iWithBudget ? " of a " + Ms(budget) + " budget" : "";
    else
      text += ", more than its " + Format(precision, limit) + " limit (" +
              Format("%.1f", iID == VisQuality::Ultra ? kUltraFrameMargin : kFrameMargin) + " of the " + Ms(budget) +
              " budget)";
  }
  // MemoryFits can fail only when _videoMemoryMiB holds a value, so it is dereferenced below
  // without a further test.
  if (!MemoryFits(iCost))
    text += (text.empty() ? "" : " and ") + std::string("need ") + MiB(iCost.videoMiB) + ", more than " +
            Format("%.1f", kMemoryMargin) + " of the " + MiB(*_videoMemoryMiB) + " video memory";
  return text;
}

VisQualityRecommender::Recommendation VisQualityRecommender::Recommend(const VisQualityCostTable& iTable,
                                                                       VisQuality::RenderMode iMode) const {
  Recommendation recommendation;
  recommendation.mode = iMode;
  const VisQuality::PresetID* lowestMeasured = nullptr;
  const VisQuality::PresetID* fitting = nullptr;
  // A higher preset replaces a lower one even across a gap: if Low and High fit but Medium does
  // not, High is chosen.
  for (const VisQuality::PresetID& id : kCandidates) {
    const VisQualityCost* cost = iTable.Find(iMode, id);
    if (!cost) continue;
    if (!lowestMeasured) lowestMeasured = &id;
    if (FrameFits(iMode, id, *cost) && MemoryFits(*cost)) fitting = &id;
  }
  if (!lowestMeasured) {
    recommendation.reason = "not measured on this device and scene";
    return recommendation;
  }
  if (fitting) {
    const VisQualityCost& cost = *iTable.Find(iMode, *fitting);
    recommendation.preset = *fitting;
    recommendation.reason =
        Name(*fitting) + ": " + Ms(cost.frameMs) + " of a " + Ms(_budgets.FrameMs(iMode)) + " budget";
    if (_videoMemoryMiB)
      recommendation.reason += ", " + MiB(cost.videoMiB) + " of " + MiB(*_videoMemoryMiB) + " video memory";
    // Everything measured above the one that fits does not: the next one tells why.
    for (const VisQuality::PresetID* above = fitting + 1; above != std::end(kCandidates); ++above) {
      // Only the nearest measured preset above is explained; unmeasured ones in between are
      // stepped over.
      if (const VisQualityCost* next = iTable.Find(iMode, *above)) {
        recommendation.reason += "; " + Name(*above) + " would " + Shortfall(iMode, *above, *next, false);
        break;
      }
    }
  } else {
    // Low is the answer even when it was not measured itself. If only High was measured and fails,
    // the preset is Low and the reason tells what High would take.
    recommendation.preset = VisQuality::Low;
    recommendation.reason = "Low: no preset fits; " + Name(*lowestMeasured) + " would " +
                            Shortfall(iMode, *lowestMeasured, *iTable.Find(iMode, *lowestMeasured), true);
  }
  if (!_videoMemoryMiB) recommendation.reason += "; video memory unknown, not checked";
  return recommendation;
}

std::vector<VisQualityRecommender::Recommendation> VisQualityRecommender::RecommendAll(
    const VisQualityCostTable& iTable) const {
  std::vector<Recommendation> recommendations;
  for (VisQuality::RenderMode mode : kModes) recommendations.push_back(Recommend(iTable, mode));
  return recommendations;
}
