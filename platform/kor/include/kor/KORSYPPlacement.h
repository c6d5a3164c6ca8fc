#pragma once
// The placement attributes a template gives one child (row="2", attachLeft="true"), as the
// container reads them: names and values in the order written, the last of a name counting. The texts
// belong to the compiled style and live as long as the placement is being read.
#include <string_view>
#include <utility>
#include <vector>

class KORSYPPlacement {
 public:
  void Add(std::string_view iName, std::string_view iValue) { _values.emplace_back(iName, iValue); }
  void Clear() { _values.clear(); }
  // The value given for that attribute, or null when none was.
  const std::string_view* Find(std::string_view iName) const;

 private:
  std::vector<std::pair<std::string_view, std::string_view>> _values;
};
