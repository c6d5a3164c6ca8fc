/*
 * A list of strings with positions counted from 1, stored in a vector counted from 0. A position
 * outside 1 to Size() is ignored on writing and gives a shared empty string on reading.
 */
#include "kor/KORListValKORUnicodeString.h"

#include <algorithm>

const KORUnicodeString& KORListValKORUnicodeString::operator[](int position) const {
  static const KORUnicodeString empty;
  if (position < 1 || position > Size()) return empty;
  return _values[static_cast<size_t>(position - 1)];
}

void KORListValKORUnicodeString::Set(int position, const KORUnicodeString& value) {
  if (position < 1 || position > Size()) return;
  _values[static_cast<size_t>(position - 1)] = value;
}

int KORListValKORUnicodeString::Locate(const KORUnicodeString& value) const {
  auto it = std::find(_values.begin(), _values.end(), value);
  // The third element gives 3; 0 means not found, as no position is 0.
  return it == _values.end() ? 0 : static_cast<int>(it - _values.begin()) + 1;
}

bool KORListValKORUnicodeString::RemoveValue(const KORUnicodeString& value) {
  auto it = std::find(_values.begin(), _values.end(), value);
  if (it == _values.end()) return false;
  // Removes the first match only; later duplicates stay.
  _values.erase(it);
  return true;
}

void KORListValKORUnicodeString::RemovePosition(int position) {
  if (position < 1 || position > Size()) return;
  _values.erase(_values.begin() + (position - 1));
}

// A negative size empties the list.
void KORListValKORUnicodeString::Resize(int size) { _values.resize(static_cast<size_t>(std::max(0, size))); }
