#pragma once
// One parameter's sliders, as both generations of parameter UI show them: the bounds and log
// offsets read from the parameter's range and soft range, the scale its name selects for each
// slider kind (linear, offset from the minimum, logarithmic, switching between the soft and the
// full range), how a value is shown on a slider and how a slider position reads back as a value.
//
// It moves no slider itself: the widgets keep which range is in force (one RangeChoice per
// slider kind or per widget) and apply a Placement under their own re-entrancy guards.
#include <cstdint>
#include <optional>

#include "VisQualitySliderScale.h"
#include "kor/KORUnicodeString.h"
#include "visquality/VisQuality.h"
#include "visquality/VisQualityCatalog.h"

class VisQualitySliderRange {
 public:
  // The old generation moves a logarithmic one- or three-decimal slider even when it is already
  // in place, and shows fewer two-decimal parameters logarithmically: SamplingFactor on a scale
  // of its own, WavefrontCausticPhotonsRadius and RoughnessThreshold linearly.
  enum class Generation { New, Old };

  struct Bounds {
    int minimum = 0;
    int maximum = 0;
  };

  // Whether the value last shown lies in the soft range, and which range a slider whose scale
  // switches between them was last given.
  struct RangeChoice {
    bool useSoftRange : 1 = true;
    bool softRangeApplied : 1 = true;
  };

  enum class Move { Never, Always, WhenDifferent };

  // What showing a value asks of the slider: first the range, when there is one, then the move.
  struct Placement {
    std::optional<Bounds> range;
    int position = 0;
    Move move = Move::WhenDifferent;

    bool MovesFrom(int iCurrentPosition) const {
      return move == Move::Always || (move == Move::WhenDifferent && iCurrentPosition != position);
    }
  };

  // A power-of-two edit as kept: an arrow step away from the stored value goes on to the next
  // power of two; any other value is rounded up to one, which the spin box must then show.
  struct PowerOfTwoEdit {
    int value = 0;
    bool roundedUp = false;
  };

  // Bounds are read for the numeric types only; the others keep zeros.
  VisQualitySliderRange(const KORUnicodeString& iName, VisQuality::ParamType iType, const KORUnicodeString& iRange,
                        const KORUnicodeString& iSoftRange, Generation iGeneration);

  // The sliders of a catalogue entry, made once per entry and generation and shared by all
  // its widgets: entries outlive every widget, and a range never changes once made.
  static const VisQualitySliderRange& Of(const VisQualityCatalog::Parameter& iParameter, Generation iGeneration);

  // The full range, as the spin boxes take it.
  Bounds IntBounds() const { return {IntMin(), IntMax()}; }
  double Min() const { return _intBounds ? 0 : _low; }
  double Max() const { return _intBounds ? 0 : _high; }

  // The range a template's slider starts with; none where the first value shown sets it.
  std::optional<Bounds> InitialIntRange() const;
  Bounds InitialPowerOfTwoRange() const;
  std::optional<Bounds> InitialOneDecimalRange() const;
  std::optional<Bounds> InitialTwoDecimalRange() const;

  // Showing a value: each records in ioChoice whether the value lies in the soft range.
  Placement ShowInt(int iValue, RangeChoice& ioChoice) const;
  Placement ShowOneDecimal(double iValue, RangeChoice& ioChoice) const;
  Placement ShowTwoDecimals(double iValue, RangeChoice& ioChoice) const;
  Placement ShowThreeDecimals(double iValue, RangeChoice& ioChoice) const;
  // Positions are exponents; the range changes only when the value crosses the soft bounds.
  Placement ShowPowerOfTwo(int iValue, RangeChoice& ioChoice) const;
  PowerOfTwoEdit EditPowerOfTwo(int iValue, int iStoredValue) const;

  // Slider positions back to values, on the scale the last value shown chose.
  int IntAt(int iPosition, const RangeChoice& iChoice) const;
  double OneDecimalAt(int iPosition, const RangeChoice& iChoice) const;
  double TwoDecimalsAt(int iPosition, const RangeChoice& iChoice) const;
  double ThreeDecimalsAt(int iPosition, const RangeChoice& iChoice) const;

 private:
  VisQualitySliderScale IntScale(const RangeChoice& iChoice) const;
  VisQualitySliderScale DecimalScale(const RangeChoice& iChoice) const;
  // MinPathDepth's logarithmic scale outside the soft range: it starts at 1, 0 having a
  // position of its own.
  VisQualitySliderScale MinPathDepthScale() const;
  // SamplingFactor's scale in the old generation: its lower end is the soft minimum on both.
  VisQualitySliderScale SamplingFactorScale(const RangeChoice& iChoice) const;
  int IntMin() const { return _intBounds ? static_cast<int>(_low) : 0; }
  int IntMax() const { return _intBounds ? static_cast<int>(_high) : 0; }
  int IntSoftMin() const { return _intBounds ? static_cast<int>(_softLow) : 0; }
  int IntSoftMax() const { return _intBounds ? static_cast<int>(_softHigh) : 0; }
  double SoftMin() const { return _intBounds ? 0 : _softLow; }
  double SoftMax() const { return _intBounds ? 0 : _softHigh; }

  // The moves of the old generation that go on even when the slider is in place.
  Move LogDecimalMove() const { return _oldGeneration ? Move::Always : Move::WhenDifferent; }

  // What the parameter's name and the generation decide, read once rather than compared on
  // every slider event.
  bool _oldGeneration : 1 = false;
  bool _minPathDepth : 1 = false;
  bool _logInt : 1 = false;
  bool _fullInitialIntRange : 1 = false;
  bool _softInitialIntRange : 1 = false;
  bool _offsetOneDecimal : 1 = false;
  bool _switchesOneDecimalRange : 1 = false;
  bool _logOneDecimal : 1 = false;
  bool _logTwoDecimals : 1 = false;
  bool _samplingFactorScale : 1 = false;
  bool _glossyThreshold : 1 = false;
  // An int type's bounds and a decimal type's share the room; each kind reads zeros for the other.
  bool _intBounds : 1 = false;
  double _low = 0;
  double _high = 0;
  double _softLow = 0;
  double _softHigh = 0;
  double _softLogOffset = 0;
  double _logOffset = 0;
};
