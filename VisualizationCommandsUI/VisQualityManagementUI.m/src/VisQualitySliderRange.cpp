/*
 * Turns a parameter's value into a slider range and position, and a slider position back into a
 * value. The constructor reads the bounds, computes the log offsets and sorts the name into flags,
 * and the conversions then only consult these. A Show method writes into the caller's RangeChoice
 * whether the value lies in the soft range; the matching At method needs that same RangeChoice, or
 * it reads the position on the wrong scale. The two formulas of such a pair must stay inverse to
 * each other, so a change to one needs the same change in the other.
 */
#include "VisQualitySliderRange.h"

#include <initializer_list>
#include <map>
#include <string_view>
#include <utility>

#include "visquality/VisQualityServices.h"

namespace {
using Scale = VisQualitySliderScale;
using Bounds = VisQualitySliderRange::Bounds;

constexpr double kOneDecimal = 0.1;
constexpr double kTwoDecimals = 0.01;
constexpr double kThreeDecimals = 0.001;

bool IsOneOf(const KORUnicodeString& iName, std::initializer_list<std::string_view> iNames) {
  for (std::string_view name : iNames)
    if (iName.str() == name) return true;
  return false;
}

template <class T>
bool InBounds(T iValue, T iLow, T iHigh) {
  return iLow <= iValue && iValue <= iHigh;
}

// Values read back from a slider stay inside the bounds: the top position reads as the
// maximum exactly.
double ClampToBounds(double iValue, double iLow, double iHigh) {
  // The upper test snaps anything within one unit of the maximum: with a maximum of 100, 99.2
  // reads as 100 where rounding alone would give 99. This suits whole-number values only, so the
  // decimal readers do not use it.
  if (iValue < iLow) return iLow;
  if (iValue > iHigh - 1) return iHigh;
  return iValue;
}

// Converts decimal bounds to slider units: 0.5 to 2.0 with factor 10 becomes 5 to 20.
Bounds Scaled(double iLow, double iHigh, double iFactor) {
  return {Scale::Truncate(iLow * iFactor), Scale::Truncate(iHigh * iFactor)};
}
}  // namespace

// A name may set several flags, since the parameter's type decides which Show and At methods
// consult them: CausticRadius is logarithmic with one decimal and with two. SamplingFactor gets
// _logTwoDecimals in the new generation and _samplingFactorScale in the old one, never both.
VisQualitySliderRange::VisQualitySliderRange(const KORUnicodeString& iName, VisQuality::ParamType iType,
                                             const KORUnicodeString& iRange, const KORUnicodeString& iSoftRange,
                                             Generation iGeneration)
    : _oldGeneration(iGeneration == Generation::Old),
      _minPathDepth(iName == "MinPathDepth"),
      _logInt(IsOneOf(iName, {"FinalNoOfPhotons", "CausticNoOfPhotons", "PathDepth", "CausticPathDepth"})),
      _fullInitialIntRange(IsOneOf(iName, {"CullMinPixelSize", "SSAOMaxBlurLevel", "MaxBloomQuality"})),
      _softInitialIntRange(iName == "MaxPathDepth"),
      _offsetOneDecimal(IsOneOf(iName, {"GIDownsamplingFactor", "DownsamplingFactor", "LODQuality"})),
      _switchesOneDecimalRange(IsOneOf(iName, {"GaussSize", "GaussWeight"})),
      _logOneDecimal(IsOneOf(iName, {"PhotonRadius", "CausticRadius"})),
      _logTwoDecimals(IsOneOf(iName, {"MaxSampleLuminance", "CausticRadius"}) ||
                      (!_oldGeneration &&
                       IsOneOf(iName, {"WavefrontCausticPhotonsRadius", "SamplingFactor", "RoughnessThreshold"}))),
      _samplingFactorScale(_oldGeneration && iName == "SamplingFactor"),
      _glossyThreshold(iName == "GlossyThreshold") {
  // The bounds must be read before the offsets are computed from them. The step is the type's
  // smallest increment, which the offset aims to make about one slider position wide at the low
  // end.
  const auto decimalBounds = [&](double iStep) {
    VisQualityServices::GetMinMax(iRange, _low, _high);
    VisQualityServices::GetMinMax(iSoftRange, _softLow, _softHigh);
    _softLogOffset = Scale::ComputeLogOffset(_softLow, _softHigh, iStep, Scale::kLogPositions);
    _logOffset = Scale::ComputeLogOffset(_low, _high, iStep, Scale::kLogPositions);
  };
  switch (iType) {
    case VisQuality::Int:
    case VisQuality::PowerInt: {
      int low = 0;
      int high = 0;
      int softLow = 0;
      int softHigh = 0;
      VisQualityServices::GetMinMax(iRange, low, high);
      VisQualityServices::GetMinMax(iSoftRange, softLow, softHigh);
      // From here on the int accessors return these bounds and the decimal ones return 0.
      _intBounds = true;
      _low = low;
      _high = high;
      _softLow = softLow;
      _softHigh = softHigh;
      // PowerInt sliders count exponents and need no log offset, so theirs stay 0.
      if (iType == VisQuality::Int) {
        _softLogOffset = Scale::ComputeLogOffset(softLow, softHigh, 1.0, Scale::kLogPositions);
        _logOffset = Scale::ComputeLogOffset(low, high, 1.0, Scale::kLogPositions);
      }
      break;
    }
    case VisQuality::Float: decimalBounds(kOneDecimal); break;
    case VisQuality::TwoDecimalFloat: decimalBounds(kTwoDecimals); break;
    case VisQuality::ThreeDecimalFloat: decimalBounds(kThreeDecimals); break;
    default: break;
  }
}

const VisQualitySliderRange& VisQualitySliderRange::Of(const VisQualityCatalog::Parameter& iParameter,
                                                       Generation iGeneration) {
  // Keyed by the entry's address, so entries with equal contents still get separate ranges. The
  // generation is part of the key because it changes the flags. Map nodes do not move on
  // insertion, which keeps the references handed out earlier valid.
  static std::map<std::pair<const VisQualityCatalog::Parameter*, Generation>, VisQualitySliderRange> ranges;
  return ranges
      .try_emplace({&iParameter, iGeneration}, iParameter.name, iParameter.type, iParameter.range, iParameter.softRange,
                   iGeneration)
      .first->second;
}

// ---------------------------------------------------------------------------------------------
// Scales

VisQualitySliderScale VisQualitySliderRange::IntScale(const RangeChoice& iChoice) const {
  // Each offset was computed from its own pair of bounds, so range and offset have to be switched
  // together.
  return iChoice.useSoftRange ? Scale(IntSoftMin(), IntSoftMax(), _softLogOffset)
                              : Scale(IntMin(), IntMax(), _logOffset);
}

VisQualitySliderScale VisQualitySliderRange::DecimalScale(const RangeChoice& iChoice) const {
  return iChoice.useSoftRange ? Scale(SoftMin(), SoftMax(), _softLogOffset) : Scale(Min(), Max(), _logOffset);
}

// Only the lower end differs from the full int scale; the offset is still the one computed from
// the full bounds.
VisQualitySliderScale VisQualitySliderRange::MinPathDepthScale() const { return Scale(1, IntMax(), _logOffset); }

VisQualitySliderScale VisQualitySliderRange::SamplingFactorScale(const RangeChoice& iChoice) const {
  return iChoice.useSoftRange ? Scale(SoftMin(), SoftMax(), _softLogOffset) : Scale(SoftMin(), Max(), _logOffset);
}

// ---------------------------------------------------------------------------------------------
// Initial ranges

std::optional<Bounds> VisQualitySliderRange::InitialIntRange() const {
  // For the _logInt names neither this method nor ShowInt gives a range; their values map onto
  // positions 0 to 100.
  if (_fullInitialIntRange) return Bounds{IntMin(), IntMax()};
  if (_softInitialIntRange) return Bounds{IntSoftMin(), IntSoftMax()};
  return std::nullopt;
}

// Bounds are exponents: a soft range of 64 to 1024 gives 6 to 10. ShowPowerOfTwo sends a range
// only on a crossing and a new RangeChoice counts the soft range as applied, so this range has to
// be set first.
Bounds VisQualitySliderRange::InitialPowerOfTwoRange() const {
  return {Scale::Log2(IntSoftMin()), Scale::Log2(IntSoftMax())};
}

std::optional<Bounds> VisQualitySliderRange::InitialOneDecimalRange() const {
  // Positions count tenths above the minimum: 1.0 to 4.0 gives 0 to 30.
  if (_offsetOneDecimal) return Bounds{0, Scale::Truncate((Max() - Min()) * 10)};
  // The soft range matches the initial softRangeApplied, so ShowOneDecimal sends no range until a
  // value leaves it.
  if (_switchesOneDecimalRange) return Scaled(SoftMin(), SoftMax(), 10);
  return std::nullopt;
}

std::optional<Bounds> VisQualitySliderRange::InitialTwoDecimalRange() const {
  if (_glossyThreshold) return Scaled(Min(), Max(), 100);
  return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// Showing values

VisQualitySliderRange::Placement VisQualitySliderRange::ShowInt(int iValue, RangeChoice& ioChoice) const {
  // Both ends count as soft. The choice must be recorded before IntScale is asked for a scale, and
  // IntAt relies on it later.
  ioChoice.useSoftRange = InBounds(iValue, IntSoftMin(), IntSoftMax());
  Placement placement{std::nullopt, iValue, Move::WhenDifferent};
  if (_minPathDepth) {
    if (iValue == 0) {
      // 0 keeps whatever range the slider has, because position 0 reads back as 0 on the linear
      // soft range and has its own case on the logarithmic one.
      placement.position = 0;
    } else if (ioChoice.useSoftRange) {
      // Inside the soft range the position is the value itself; outside it, the slider changes to
      // 100 logarithmic positions.
      placement.range = Bounds{IntSoftMin(), IntSoftMax()};
    } else {
      placement.range = Bounds{0, Scale::kLogPositions};
      placement.position = MinPathDepthScale().ValueToPosition(iValue);
    }
  } else if (_logInt) {
    placement.position = IntScale(ioChoice).ValueToPosition(iValue);
  } else {
    placement.range = ioChoice.useSoftRange ? Bounds{IntSoftMin(), IntSoftMax()} : Bounds{IntMin(), IntMax()};
  }
  return placement;
}

VisQualitySliderRange::Placement VisQualitySliderRange::ShowOneDecimal(double iValue, RangeChoice& ioChoice) const {
  ioChoice.useSoftRange = InBounds(iValue, SoftMin(), SoftMax());
  // With a minimum of 1.0, 2.5 gives position 15. Rounding absorbs the floating-point error of
  // dividing by 0.1, which truncation could turn into 14.
  if (_offsetOneDecimal) return {std::nullopt, Scale::Round((iValue - Min()) / kOneDecimal), Move::Always};
  if (_switchesOneDecimalRange) {
    Placement placement{std::nullopt, Scale::Round(iValue / kOneDecimal), Move::Always};
    // The range is sent only when the value crosses the soft bounds. softRangeApplied is updated
    // at once, so the caller has to apply the returned range; the next call will not repeat it.
    if (ioChoice.useSoftRange != ioChoice.softRangeApplied) {
      ioChoice.softRangeApplied = ioChoice.useSoftRange;
      placement.range = ioChoice.useSoftRange ? Scaled(SoftMin(), SoftMax(), 10) : Scaled(Min(), Max(), 10);
    }
    return placement;
  }
  if (_logOneDecimal) return {std::nullopt, DecimalScale(ioChoice).ValueToPosition(iValue), LogDecimalMove()};
  // Other one-decimal parameters leave their slider where it is.
  return {std::nullopt, 0, Move::Never};
}

VisQualitySliderRange::Placement VisQualitySliderRange::ShowTwoDecimals(double iValue, RangeChoice& ioChoice) const {
  ioChoice.useSoftRange = InBounds(iValue, SoftMin(), SoftMax());
  if (_logTwoDecimals) return {std::nullopt, DecimalScale(ioChoice).ValueToPosition(iValue), Move::WhenDifferent};
  if (_samplingFactorScale) {
    // 0 is pinned to the bottom because the scale starts at the soft minimum, which may lie above
    // it.
    const int position = iValue == 0 ? 0 : SamplingFactorScale(ioChoice).ValueToPosition(iValue);
    return {std::nullopt, position, Move::WhenDifferent};
  }
  // Linear sliders get their range with every value, so softRangeApplied plays no part here. 0.25
  // shows at position 25.
  const Bounds range = ioChoice.useSoftRange ? Scaled(SoftMin(), SoftMax(), 100) : Scaled(Min(), Max(), 100);
  return {range, Scale::Round(iValue / kTwoDecimals), Move::WhenDifferent};
}

VisQualitySliderRange::Placement VisQualitySliderRange::ShowThreeDecimals(double iValue, RangeChoice& ioChoice) const {
  ioChoice.useSoftRange = InBounds(iValue, SoftMin(), SoftMax());
  return {std::nullopt, DecimalScale(ioChoice).ValueToPosition(iValue), LogDecimalMove()};
}

VisQualitySliderRange::Placement VisQualitySliderRange::ShowPowerOfTwo(int iValue, RangeChoice& ioChoice) const {
  ioChoice.useSoftRange = InBounds(iValue, IntSoftMin(), IntSoftMax());
  // Exponents are truncated, so 300 shows at 8, the position of 256.
  Placement placement{std::nullopt, Scale::Log2(iValue), Move::Always};
  if (ioChoice.useSoftRange != ioChoice.softRangeApplied) {
    ioChoice.softRangeApplied = ioChoice.useSoftRange;
    placement.range = ioChoice.useSoftRange ? Bounds{Scale::Log2(IntSoftMin()), Scale::Log2(IntSoftMax())}
                                            : Bounds{Scale::Log2(IntMin()), Scale::Log2(IntMax())};
  }
  return placement;
}

VisQualitySliderRange::PowerOfTwoEdit VisQualitySliderRange::EditPowerOfTwo(int iValue, int iStoredValue) const {
  // Widened to 64 bits because the difference of two ints can overflow an int.
  const int64_t step = static_cast<int64_t>(iValue) - iStoredValue;
  // With 64 stored, 65 gives 128 and 63 gives 32. The minimum is not treated as a step: with a
  // minimum of 0 and 1 stored, entering 0 goes on to the rounding below and comes back as 1, where
  // halving would give 0.
  if (iValue > IntMin() && (step == 1 || step == -1)) {
    // Never past the int range.
    const int64_t next = step > 0 ? static_cast<int64_t>(iStoredValue) * 2 : iStoredValue / 2;
    // Doubling 2^30 would leave the int range, so it stays at 2^30.
    return {next > Scale::kLargestPowerOfTwo ? Scale::kLargestPowerOfTwo : static_cast<int>(next), false};
  }
  // A typed 100 becomes 128 and is flagged; a typed 128 is kept unflagged.
  if (!Scale::IsPowerOfTwo(iValue)) return {Scale::CeilPowerOfTwo(iValue), true};
  return {iValue, false};
}

// ---------------------------------------------------------------------------------------------
// Reading back

int VisQualitySliderRange::IntAt(int iPosition, const RangeChoice& iChoice) const {
  if (_minPathDepth) {
    if (iChoice.useSoftRange) return iPosition;
    // Position 0 bypasses the scale, whose lower end would read as 1. The result is still raised
    // to the minimum if that is above 0.
    const double value = iPosition == 0 ? 0 : MinPathDepthScale().PositionToValue(iPosition);
    return Scale::Round(ClampToBounds(value, IntMin(), IntMax()));
  }
  // For the remaining names ShowInt uses the value as the position, so nothing needs converting.
  if (!_logInt) return iPosition;
  const double value = IntScale(iChoice).PositionToValue(iPosition);
  // The clamp uses the bounds of the scale that was read and runs before rounding, so the snap to
  // the maximum sees the fraction.
  return iChoice.useSoftRange ? Scale::Round(ClampToBounds(value, IntSoftMin(), IntSoftMax()))
                              : Scale::Round(ClampToBounds(value, IntMin(), IntMax()));
}

double VisQualitySliderRange::OneDecimalAt(int iPosition, const RangeChoice& iChoice) const {
  // Undoes the offset of ShowOneDecimal: position 15 with a minimum of 1.0 reads as 2.5.
  if (_offsetOneDecimal) return iPosition * kOneDecimal + Min();
  if (_logOneDecimal) return DecimalScale(iChoice).PositionToValue(iPosition);
  return iPosition * kOneDecimal;
}

double VisQualitySliderRange::TwoDecimalsAt(int iPosition, const RangeChoice& iChoice) const {
  if (_logTwoDecimals) return DecimalScale(iChoice).PositionToValue(iPosition);
  if (_samplingFactorScale) {
    // Only the full range reserves the bottom for 0; in the soft range position 0 reads as the
    // soft minimum.
    if (!iChoice.useSoftRange && iPosition == 0) return 0;
    return SamplingFactorScale(iChoice).PositionToValue(iPosition);
  }
  return iPosition * kTwoDecimals;
}

double VisQualitySliderRange::ThreeDecimalsAt(int iPosition, const RangeChoice& iChoice) const {
  return DecimalScale(iChoice).PositionToValue(iPosition);
}
