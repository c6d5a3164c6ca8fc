#pragma once
// How a parameter's value maps onto the integer positions of a slider: the logarithmic scale
// (value + offset spread over 0..100 positions), the truncations every scale ends in, and the
// power-of-two steps. Shared by both generations of parameter UI.
//
// Degenerate input never reaches undefined behaviour: a scale whose logarithm cannot be taken
// (bounds not increasing, a non-positive or non-finite argument) falls back to a linear spread
// of the same bounds, every conversion to int clamps into the int range (NaN gives 0), and
// powers of two stay within the int range.

class VisQualitySliderScale {
 public:
  static constexpr int kLogPositions = 100;
  static constexpr int kLargestPowerOfTwo = 1 << 30;

  VisQualitySliderScale(double iLow, double iHigh, double iOffset) : _low(iLow), _high(iHigh), _offset(iOffset) {}

  // The offset that makes the first step after a take about one of iPositions positions:
  // a bisection of 20 passes between a and b.
  static double ComputeLogOffset(double a, double b, double iStep, int iPositions);

  double PositionToValue(int iPosition) const;
  // Truncated after adding 0.5.
  int ValueToPosition(double iValue) const;

  // Toward zero; NaN gives 0, values past the int range give its ends.
  static int Truncate(double iValue);
  static int Round(double iValue) { return Truncate(iValue + 0.5); }

  // 2 to the power iExponent, truncated: 0 below 0, at most 2^30.
  static int PowerOfTwo(int iExponent);
  // log2, truncated; 0 for values below 1.
  static int Log2(int iValue);
  // Whether the ceiling and the floor of log2 agree; values below 1 are not powers of two.
  static bool IsPowerOfTwo(int iValue);
  // The power of two at or above the value: 1 for values below 1, at most 2^30.
  static int CeilPowerOfTwo(int iValue);

 private:
  bool IsLogarithmic() const;

  double _low;
  double _high;
  double _offset;
};
