#pragma once
// Checks a JSON text before it is turned into a document: it must be well formed, nested at most
// kMaxDepth deep, hold each key at most once per object and only numbers a double holds. Past
// this check a document is shallow enough to be copied and destroyed without exhausting the
// stack, and no key is silently replaced by a later one.
#include <cstddef>
#include <string>

class KORJsonCheck {
 public:
  static constexpr int kMaxDepth = 64;

  explicit KORJsonCheck(const std::string& iText);

  bool Passed() const { return _fault.empty(); }
  // Empty when passed; else "malformed JSON: ...", or the JSON path and the fault
  // ("$.presets[2].values: key \"Low\" appears twice", "$.a[0]: nested deeper than 64 levels").
  const std::string& GetFault() const { return _fault; }
  bool IsMalformed() const { return _malformed; }
  // Where a malformed text goes wrong, 1-based: the offending byte itself is not counted.
  std::size_t GetMalformedAt() const { return _malformedAt; }

 private:
  class Reader;

  std::string _fault;
  bool _malformed = false;
  std::size_t _malformedAt = 0;
};
