#pragma once
// Implemented by containers that place their children with constraints (grids, stacks). A
// template child of such a container keeps its placement attributes (e.g. row="2") apart from
// its properties and hands them to the container, which appends it.
#include <string>
#include <string_view>

#include "kor/KORSYPPlacement.h"

class KORVidWidget;

class KORSYPChildPlacement {
 public:
  virtual ~KORSYPChildPlacement() = default;
  virtual bool IsPlacementAttribute(std::string_view iName) const = 0;
  // Takes over the child's ownership reference whatever the values; returns false with a fault
  // text (e.g. "row is not an int") for values it could not use, placing the child by default.
  virtual bool AppendPlacedChild(KORVidWidget* iChild, const KORSYPPlacement& iPlacement, std::string& oFault) = 0;

 protected:
  // Reads one placement value; leaves iValue and notes a fault ("row is not an int") when the
  // text does not read.
  static void ReadInt(const KORSYPPlacement& iPlacement, const char* iName, int& ioValue, std::string& ioFault);
  static void ReadBool(const KORSYPPlacement& iPlacement, const char* iName, bool& ioValue, std::string& ioFault);
};
