#include "kor/KORSYPPlacement.h"

const std::string_view* KORSYPPlacement::Find(std::string_view iName) const {
  for (auto it = _values.rbegin(); it != _values.rend(); ++it)
    if (it->first == iName) return &it->second;
  return nullptr;
}
