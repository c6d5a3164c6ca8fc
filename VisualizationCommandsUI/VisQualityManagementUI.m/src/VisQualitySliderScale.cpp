/*
 * Converts between values and slider positions by interpolating linearly in log(value + offset).
 * ComputeLogOffset picks the offset beforehand, and the caller passes it to the constructor with
 * the same bounds. Both directions ask IsLogarithmic first, so they fall back to the linear spread
 * together and stay inverse. The integer helpers need no instance.
 */
#include "VisQualitySliderScale.h"

#include <cmath>
#include <limits>
#include <map>
#include <tuple>

namespace {
constexpr int kMaxExponent = std::numeric_limits<int>::digits - 1;

// How many positions the first step above a covers. It falls as the offset o grows, because the
// curve flattens towards a linear one.
double Steepness(double a, double b, double iStep, int iPositions, double o) {
  return (std::log(a + iStep + o) - std::log(a + o)) * iPositions / (std::log(o + b) - std::log(a + o));
}

// For 0 to 1000 with step 1 and 100 positions this settles near 27. For 0 to 10 every offset tried
// is too steep, so the result climbs to about b.
double Bisect(double a, double b, double iStep, int iPositions) {
  double lower = a;
  double upper = b;
  double o = (a + b) / 2;
  for (int pass = 0; pass < 20; ++pass) {
    // An offset that leaves a logarithm undefined is too low, like one that is too steep.
    if (a + o > 0 && Steepness(a, b, iStep, iPositions, o) < 1)
      upper = o;
    else
      lower = o;
    o = (lower + upper) / 2;
  }
  return std::isfinite(o) ? o : 0;
}
}  // namespace

// Remembered per range: every parameter UI of every open panel asks for the same few.
double VisQualitySliderScale::ComputeLogOffset(double a, double b, double iStep, int iPositions) {
  // A NaN in the key would break the ordering std::map depends on, so non-finite input skips the
  // cache.
  if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(iStep)) return Bisect(a, b, iStep, iPositions);
  static std::map<std::tuple<double, double, double, int>, double> offsets;
  const auto key = std::make_tuple(a, b, iStep, iPositions);
  auto it = offsets.find(key);
  if (it == offsets.end()) it = offsets.emplace(key, Bisect(a, b, iStep, iPositions)).first;
  return it->second;
}

bool VisQualitySliderScale::IsLogarithmic() const {
  return std::isfinite(_low) && std::isfinite(_high) && std::isfinite(_offset) && _high > _low && _low + _offset > 0;
}

double VisQualitySliderScale::PositionToValue(int iPosition) const {
  // The factor is 1 / kLogPositions and must change with it. With bounds 0 to 1000 and offset 27,
  // position 50 reads as about 139.5.
  const double fraction = iPosition * 0.01;
  if (!IsLogarithmic()) return _low + (_high - _low) * fraction;
  const double logLow = std::log(_low + _offset);
  return std::exp(logLow + (std::log(_high + _offset) - logLow) * fraction) - _offset;
}

int VisQualitySliderScale::ValueToPosition(double iValue) const {
  if (std::isnan(iValue)) return 0;
  // Equal bounds would divide by zero here.
  if (!IsLogarithmic()) return _high > _low ? Round((iValue - _low) / (_high - _low) * kLogPositions) : 0;
  // Where the logarithm is undefined the value shows at the bottom.
  if (iValue + _offset <= 0) return 0;
  const double logLow = std::log(_low + _offset);
  return Round((std::log(_offset + iValue) - logLow) / (std::log(_high + _offset) - logLow) * kLogPositions);
}

int VisQualitySliderScale::Truncate(double iValue) {
  // The tests must precede the cast, which is undefined for NaN and out-of-range values.
  if (std::isnan(iValue)) return 0;
  if (iValue >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (iValue <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(iValue);
}

int VisQualitySliderScale::PowerOfTwo(int iExponent) {
  if (iExponent < 0) return 0;
  return 1 << (iExponent > kMaxExponent ? kMaxExponent : iExponent);
}

int VisQualitySliderScale::Log2(int iValue) {
  int exponent = 0;
  while (iValue > 1) {
    iValue >>= 1;
    ++exponent;
  }
  return exponent;
}

// 64 & 63 is 0, while 96 & 95 leaves 64. Testing the sign first also keeps iValue - 1 from
// overflowing.
bool VisQualitySliderScale::IsPowerOfTwo(int iValue) { return iValue > 0 && (iValue & (iValue - 1)) == 0; }

int VisQualitySliderScale::CeilPowerOfTwo(int iValue) {
  if (iValue <= 1) return 1;
  // 100 has floor 6 and gives 2^7 = 128.
  const int floor = Log2(iValue);
  return PowerOfTwo(IsPowerOfTwo(iValue) ? floor : floor + 1);
}
