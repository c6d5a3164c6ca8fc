/*
 * Turns the text of a preset file into a VisQualityPresetFile and refuses whatever departs from
 * the format. ReadText checks the size, has the text parsed, and lets ReadRoot walk the document
 * down through presets, overrides and values. The helpers on that walk throw a Fault with the path
 * of the faulty entry, so none of them returns an error. ReadText alone catches these and the JSON
 * library's exceptions, and makes the message printable, since paths and messages may quote raw
 * text from the file.
 */
#include "visquality/VisQualityPresetFileReader.h"

#include <cstdint>
#include <limits>

#include "VisQualityJsonFields.h"
#include "kor/KORInputFile.h"
#include "kor/KORJsonCheck.h"
#include "visquality/VisQualityPresetFile.h"

namespace {

using namespace VisQualityJsonFields;

// The one place the file's JSON is parsed: checked first for depth, repeated keys and numbers,
// so a document is only made of a text that is safe to hold.
Json ParseJson(const std::string& iText) {
  const KORJsonCheck check(iText);
  if (!check.Passed()) throw Fault{check.GetFault()};
  return Json::parse(iText);
}

// The code point of the UTF-8 sequence at ioAt, which it passes; -1 for a byte that starts none.
long NextCodePoint(const std::string& iText, std::size_t& ioAt) {
  // The lead byte's top bits give the length: 0xE2 shifted right by 4 is 0xE, so three bytes.
  const auto lead = static_cast<unsigned char>(iText[ioAt]);
  const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
  // Also taken when the text ends inside the sequence. Stepping over one byte keeps the callers'
  // loops moving.
  if (length == 0 || ioAt + static_cast<std::size_t>(length) > iText.size()) {
    ++ioAt;
    return -1;
  }
  // The mask strips the length bits from the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
  // for four. For E2 80 A8 the code starts as 2, becomes 0x80 with the second byte and 0x2028 with
  // the third.
  long code = length == 1 ? lead : lead & (0x7f >> length);
  for (int k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(iText[ioAt + static_cast<std::size_t>(k)]);
    // A following byte must begin with the bits 10. If not, only the lead byte is passed, so the
    // byte that broke the sequence is read afresh as a possible start.
    if ((next >> 6) != 0x2) {
      ++ioAt;
      return -1;
    }
    code = (code << 6) | (next & 0x3f);
  }
  ioAt += static_cast<std::size_t>(length);
  return code;
}

// What no editor types and what a one-line record, a journal line or a combo entry would carry
// along or show reordered: C0 and C1 controls, DEL, the line and paragraph separators, and the
// bidirectional embeddings, overrides and isolates. Other format characters (ZWJ) are text.
bool IsControl(long iCode) {
  // Tab and newline lie below 0x20 and are refused too, so a name or value cannot span lines.
  return iCode < 0x20 || (iCode >= 0x7f && iCode <= 0x9f) || iCode == 0x2028 || iCode == 0x2029 ||
         (iCode >= 0x202a && iCode <= 0x202e) || (iCode >= 0x2066 && iCode <= 0x2069);
}

// Pads to at least four hex digits: 0x1B gives U+001B.
std::string CodePointName(long iCode) {
  char name[24];
  std::snprintf(name, sizeof name, "U+%04lX", static_cast<unsigned long>(iCode));
  return name;
}

// The text with every control as <U+XXXX> and every byte that is not UTF-8 as <XX>, so that an
// error never prints what it refuses.
std::string Printable(const std::string& iText) {
  std::string printable;
  for (std::size_t at = 0; at < iText.size();) {
    // NextCodePoint moves at, so the start is kept, either to copy the whole sequence or to print
    // the bad byte. A lone FF byte becomes <FF>, and an escape character <U+001B>.
    const std::size_t start = at;
    const long code = NextCodePoint(iText, at);
    if (code < 0) {
      char byte[8];
      std::snprintf(byte, sizeof byte, "<%02X>", static_cast<unsigned char>(iText[start]));
      printable += byte;
    } else if (IsControl(code)) {
      printable += "<" + CodePointName(code) + ">";
    } else {
      printable.append(iText, start, at - start);
    }
  }
  return printable;
}

// Names and values: bounded, and free of controls.
std::string BoundedText(const Json& value, const std::string& path) {
  std::string text = VisQualityJsonFields::Text(value, path);
  // Counts bytes, not characters, so text outside ASCII reaches the limit with fewer characters.
  if (text.size() > VisQualityPresetFileReader::MaxTextBytes)
    Fail(path, "longer than " + std::to_string(VisQualityPresetFileReader::MaxTextBytes) + " bytes");
  for (std::size_t at = 0; at < text.size();) {
    const long code = NextCodePoint(text, at);
    // Must come before the control test: -1 is below 0x20, so IsControl would take a broken byte
    // for a control character.
    if (code < 0) Fail(path, "is not UTF-8 text");
    if (IsControl(code)) Fail(path, "holds a control character (" + CodePointName(code) + ")");
  }
  return text;
}

int Integer(const Json& value, const std::string& path) {
  // A number written with a fraction, such as 3.0, is held as a float and refused here.
  if (!value.is_number_integer()) Fail(path, "must be an integer");
  constexpr std::int64_t min = std::numeric_limits<int>::min();
  constexpr std::int64_t max = std::numeric_limits<int>::max();
  // The JSON library keeps non-negative integers as unsigned, and those are compared as such. Read
  // as signed, 18446744073709551615 would turn into -1 and pass the range test.
  const bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(max)
                                               : value.get<std::int64_t>() >= min && value.get<std::int64_t>() <= max;
  if (!fits) Fail(path, "is outside the integer range");
  return static_cast<int>(value.get<std::int64_t>());
}

// Returns the value it was given, not a copy, so the result lives only as long as the document.
const Json& Array(const Json& value, const std::string& path, std::size_t cap) {
  if (!value.is_array()) Fail(path, "must be an array");
  if (value.size() > cap) Fail(path, "holds more than " + std::to_string(cap) + " entries");
  return value;
}

std::string Index(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }

// Reads one mode's parameters and values. An empty object is accepted and gives empty data; the
// importer later fills in what a preset lacks.
VisQualityData Values(const Json& values, const std::string& path) {
  if (!values.is_object()) Fail(path, "must be an object from parameter to value");
  if (values.size() > VisQualityPresetFileReader::MaxEntries)
    Fail(path, "holds more than " + std::to_string(VisQualityPresetFileReader::MaxEntries) + " values");
  VisQualityData data;
  for (const auto& item : values.items()) {
    // The path holds the key before it has been checked; ReadText's Printable cleans it should it
    // end up in an error.
    const std::string valuePath = path + "." + item.key();
    // Wrapping the key as a JSON value puts it under the same length, UTF-8 and control rules as
    // the values.
    const std::string name = BoundedText(Json(item.key()), valuePath);
    if (name.empty()) Fail(valuePath, "a parameter name must not be empty");
    data.SetValue(name, BoundedText(item.value(), valuePath));
  }
  return data;
}

// The slot a preset was exported from: one of its kind's.
VisQuality::PresetID Slot(const Json& value, VisQualityPresetFile::Kind kind, const std::string& path) {
  const std::string text = BoundedText(value, path);
  const VisQuality::PresetID id = VisQuality::Convert(KORUnicodeString(text));
  // The slot must suit the kind read before it: User3 is refused for a saved preset although it is
  // a slot of a user preset.
  if (!VisQualityPresetFile::IsSlotOf(kind, id))
    Fail(path, Quoted(text) + " is not a slot of a " + VisQualityPresetFile::KindName(kind) + " preset (" +
                   VisQuality::Convert(VisQualityPresetFile::FirstSlot(kind)).str() + " to " +
                   VisQuality::Convert(VisQualityPresetFile::LastSlot(kind)).str() + ")");
  return id;
}

VisQualityPresetFile::Preset ReadPreset(const Json& entry, const std::string& path, int version) {
  // The oldest version knows no slot, so a slot key in such a file is an unknown key and is
  // refused. The preset's slot then keeps its initial value.
  if (version == VisQualityPresetFile::OldestVersion)
    CheckKeys(entry, path, {"kind", "name", "values"});
  else
    CheckKeys(entry, path, {"kind", "name", "slot", "values"});
  VisQualityPresetFile::Preset preset;
  // The kind is read first because the slot range and the render mode of the values both depend on
  // it.
  const std::string kind = BoundedText(Required(entry, path, "kind"), path + ".kind");
  if (!VisQualityPresetFile::KindOf(kind, preset.kind))
    Fail(path + ".kind", Quoted(kind) + " is not a kind of preset (user, saved, saved-gi)");
  preset.name = BoundedText(Required(entry, path, "name"), path + ".name");
  if (const Json* slot = Member(entry, "slot")) preset.slot = Slot(*slot, preset.kind, path + ".slot");
  const Json& values = Required(entry, path, "values");
  const std::string mode = VisQuality::Convert(VisQualityPresetFile::ModeOf(preset.kind)).str();
  // One entry, and that one named after the kind's mode: a saved-gi preset whose values also stand
  // under StaticMode is refused, not read in part.
  if (!values.is_object() || values.size() != 1 || !Member(values, mode.c_str()))
    Fail(path + ".values", "a " + kind + " preset holds its values under " + mode + " alone");
  preset.values = Values(values.at(mode), path + ".values." + mode);
  return preset;
}

VisQualityPresetFile::Overrides ReadOverrides(const Json& entry) {
  const std::string path = "$.overrides";
  CheckKeys(entry, path, {"names", "values"});
  VisQualityPresetFile::Overrides overrides;
  const Json& names = Array(Required(entry, path, "names"), path + ".names", VisQualityPresetFileReader::MaxEntries);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string name = BoundedText(names[i], Index(path + ".names", i));
    // Locate gives 0 for a name that is not in the list yet.
    if (overrides.names.Locate(name) != 0) Fail(Index(path + ".names", i), Quoted(name) + " is listed twice");
    overrides.names.Append(name);
  }
  const Json& values = Required(entry, path, "values");
  if (!values.is_object()) Fail(path + ".values", "must be an object from render mode to values");
  for (const auto& item : values.items()) {
    const std::string valuesPath = path + ".values." + item.key();
    // An unknown mode name ends the read in ModeOf. No mode can be set twice, because ParseJson
    // has already refused repeated keys.
    overrides.values[ModeOf(item.key(), valuesPath)] = Values(item.value(), valuesPath);
  }
  return overrides;
}

VisQualityPresetFile ReadRoot(const Json& root) {
  CheckKeys(root, "$", {"format", "version", "qualityManagerVersion", "parameters", "presets", "overrides"});
  const Json& format = Required(root, "$", "format");
  // Comparing the JSON value with the text also refuses a format that is no string, so no type
  // test is needed.
  if (format != VisQualityPresetFile::Format)
    Fail("$.format", std::string("must be \"") + VisQualityPresetFile::Format + "\": this is not a preset file");
  const int version = Integer(Required(root, "$", "version"), "$.version");
  // Tested before the presets are read, because the version decides which keys a preset may have.
  if (version < VisQualityPresetFile::OldestVersion || version > VisQualityPresetFile::Version)
    Fail("$.version", "version " + std::to_string(version) + " is not read here; this host reads versions " +
                          std::to_string(VisQualityPresetFile::OldestVersion) + " to " +
                          std::to_string(VisQualityPresetFile::Version));
  VisQualityPresetFile file;
  if (const Json* v = Member(root, "qualityManagerVersion")) {
    file.qualityManagerVersion = Integer(*v, "$.qualityManagerVersion");
    // As in the catalogue: a version is never negative.
    if (file.qualityManagerVersion < 0)
      Fail("$.qualityManagerVersion",
           "must be an integer from 0 to " + std::to_string(std::numeric_limits<int>::max()));
  }
  if (const Json* parameters = Member(root, "parameters")) {
    Array(*parameters, "$.parameters", VisQualityPresetFileReader::MaxEntries);
    for (std::size_t i = 0; i < parameters->size(); ++i)
      file.parameters.emplace_back(BoundedText((*parameters)[i], Index("$.parameters", i)));
  }
  // The presets array is required even when it is empty, whereas parameters and overrides may be
  // left out.
  const Json& presets = Array(Required(root, "$", "presets"), "$.presets", VisQualityPresetFileReader::MaxPresets);
  for (std::size_t i = 0; i < presets.size(); ++i)
    file.presets.push_back(ReadPreset(presets[i], Index("$.presets", i), version));
  if (const Json* overrides = Member(root, "overrides")) file.overrides = ReadOverrides(*overrides);
  return file;
}

}  // namespace

bool VisQualityPresetFileReader::ReadText(const std::string& iText, VisQualityPresetFile& oFile, std::string& oError) {
  // A text of exactly MaxFileBytes still passes.
  if (iText.size() > MaxFileBytes) {
    oError = "larger than " + std::to_string(MaxFileBytes) + " bytes";
    return false;
  }
  // Prefixes the JSON library's exceptions, telling a failed parse from a failed access later on.
  // Faults carry a text of their own and go without it.
  const char* stage = "malformed JSON: ";
  try {
    const Json root = ParseJson(iText);
    stage = "unexpected JSON content: ";
    // Assigned only once the whole document has been read, so a refused file leaves oFile
    // unchanged.
    oFile = ReadRoot(root);
    return true;
  } catch (const VisQualityJsonFields::Fault& fault) {
    oError = Printable(fault.message);
  } catch (const Json::exception& error) {
    oError = Printable(stage + std::string(error.what()));
  }
  return false;
}

bool VisQualityPresetFileReader::ReadFile(const std::string& iPath, VisQualityPresetFile& oFile, std::string& oError,
                                          std::string* oText) {
  std::string text;
  if (!KORInputFile::Read(iPath, {MaxFileBytes}, text, oError)) return false;
  const bool read = ReadText(text, oFile, oError);
  // Handed over whether or not the content was accepted, and only after ReadText is done with it.
  // When the file itself could not be read, oText is not touched.
  if (oText) *oText = std::move(text);
  if (read) return true;
  // The path is made printable too, since a file name can hold control characters.
  oError = Printable(iPath) + ": " + oError;
  return false;
}
