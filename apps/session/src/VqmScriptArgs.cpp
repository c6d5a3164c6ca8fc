/*
 * Converts single script words to back-end values and name lists back to text, throwing rather
 * than falling back to a default, so a caller can use the result unchecked.
 */
#include "VqmScriptArgs.h"

#include "VqmCommandError.h"
#include "kor/KORSYPValue.h"

void VqmScriptArgs::Need(const std::vector<std::string>& iArgs, size_t iCount, const char* iUsage) {
  // The count must match exactly; extra words are refused just like missing ones.
  if (iArgs.size() != iCount) throw VqmCommandError(std::string("usage: ") + iUsage);
}

int VqmScriptArgs::Int(const std::string& iWord) {
  int value = 0;
  if (!KORSYPValue(KORUnicodeString(iWord)).ToInt(value)) throw VqmCommandError("not an integer: '" + iWord + "'");
  return value;
}

bool VqmScriptArgs::OnOff(const std::string& iWord) {
  if (iWord == "on") return true;
  if (iWord == "off") return false;
  throw VqmCommandError("expected on or off, got '" + iWord + "'");
}

bool VqmScriptArgs::Bool(const std::string& iWord) {
  if (iWord == "true") return true;
  if (iWord == "false") return false;
  throw VqmCommandError("expected true or false, got '" + iWord + "'");
}

VisQuality::RenderMode VqmScriptArgs::Mode(const std::string& iWord) {
  VisQuality::RenderMode mode = VisQuality::NoMode;
  if (!VisQuality::Convert(KORUnicodeString(iWord), mode)) throw VqmCommandError("unknown render mode '" + iWord + "'");
  return mode;
}

VisQuality::PresetID VqmScriptArgs::Preset(const std::string& iWord) {
  const VisQuality::PresetID id = VisQuality::Convert(KORUnicodeString(iWord));
  // Convert has no separate failure result: it answers Invalid for an unknown word. The word
  // "Invalid" itself is therefore let through, so scripts can pass that id on purpose.
  if (id == VisQuality::Invalid && iWord != "Invalid") throw VqmCommandError("unknown preset '" + iWord + "'");
  return id;
}

VisQualityData VqmScriptArgs::Data(const std::string& iWord) {
  VisQualityData data;
  if (!VisQualityData::FromText(KORUnicodeString(iWord), data))
    throw VqmCommandError("expected a value set {PARAM=VALUE,...}, got '" + iWord + "'");
  return data;
}

KORListValKORUnicodeString VqmScriptArgs::Names(const std::string& iWord) {
  // The length test stops a lone bracket from being read as an empty list and keeps the substr
  // below in range.
  if (iWord.size() < 2 || iWord.front() != '[' || iWord.back() != ']')
    throw VqmCommandError("expected a name list [A,B,...], got '" + iWord + "'");
  KORListValKORUnicodeString names;
  const std::string inner = iWord.substr(1, iWord.size() - 2);
  size_t start = 0;
  // For `[A,B]` inner is `A,B`: the comma at 1 yields A and moves start to 2, then no comma is
  // found and the rest, B, ends the loop. `[]` gives an empty list. Spaces are kept, so `[A, B]`
  // holds " B", and a name cannot contain a comma.
  while (!inner.empty()) {
    const size_t comma = inner.find(',', start);
    names.Append(KORUnicodeString(inner.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return names;
}

std::string VqmScriptArgs::NamesText(const KORListValKORUnicodeString& iNames) {
  std::string text = "[";
  // The list counts from 1, so the comma is written from the second name on.
  for (int i = 1; i <= iNames.Size(); ++i) text += (i > 1 ? "," : "") + iNames[i].str();
  return text + "]";
}
