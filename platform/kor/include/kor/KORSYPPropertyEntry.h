#pragma once
// One published property: name, value type, read-only flag, getter and setter.
#include <functional>
#include <string>

#include "kor/KORSYPValue.h"

class KORBaseUnknown;

struct KORSYPPropertyEntry {
  std::string name;
  KORSYPValueType type = KORSYPValueType::None;
  bool readOnly = true;
  std::function<KORSYPValue(KORBaseUnknown*)> getter;
  // Receives a value already converted to `type`.
  std::function<void(KORBaseUnknown*, const KORSYPValue&)> setter;
};
