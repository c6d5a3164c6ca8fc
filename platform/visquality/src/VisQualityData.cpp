#include "visquality/VisQualityData.h"

const VisQualityData::Map& VisQualityData::Values() const {
  static const Map kNone;
  return _values ? *_values : kNone;
}

VisQualityData::Map& VisQualityData::Own() {
  if (!_values)
    _values = std::make_shared<Map>();
  else if (_values.use_count() > 1)
    _values = std::make_shared<Map>(*_values);
  return *_values;
}

int VisQualityData::SetValue(const KORUnicodeString& iName, const KORUnicodeString& iValue) {
  if (iName.IsEmpty()) return 1;
  // The same value again leaves the shared values shared.
  if (_values) {
    const auto found = _values->find(iName);
    if (found != _values->end() && found->second == iValue) return 0;
  }
  Own()[iName] = iValue;
  return 0;
}

void VisQualityData::RemoveValue(const KORUnicodeString& iName) {
  if (HasValue(iName)) Own().erase(iName);
}

const KORUnicodeString* VisQualityData::Find(const KORUnicodeString& iName) const {
  const Map& values = Values();
  const auto found = values.find(iName);
  return found == values.end() ? nullptr : &found->second;
}

int VisQualityData::GetValue(const KORUnicodeString& iName, KORUnicodeString& oValue) const {
  const Map& values = Values();
  const auto found = values.find(iName);
  if (found == values.end()) return 1;
  oValue = found->second;
  return 0;
}

KORUnicodeString VisQualityData::ToText() const {
  std::string text = "{";
  for (const auto& [name, value] : Values()) {
    if (text.size() > 1) text += ',';
    text += name.str() + '=' + value.str();
  }
  return text + '}';
}

bool VisQualityData::FromText(const KORUnicodeString& iText, VisQualityData& oData) {
  const std::string& text = iText.str();
  if (text.size() < 2 || text.front() != '{' || text.back() != '}') return false;
  VisQualityData data;
  const std::string body = text.substr(1, text.size() - 2);
  std::size_t start = 0;
  while (start < body.size()) {
    std::size_t end = body.find(',', start);
    if (end == std::string::npos) end = body.size();
    const std::string entry = body.substr(start, end - start);
    const std::size_t equal = entry.find('=');
    if (equal == std::string::npos || equal == 0) return false;
    data.SetValue(entry.substr(0, equal), entry.substr(equal + 1));
    start = end + 1;
  }
  oData = std::move(data);
  return true;
}
