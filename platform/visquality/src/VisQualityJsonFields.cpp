/*
 * Checks and extracts single fields of a parsed JSON document for the readers built on it. A
 * failed check ends in Fail, which throws, so code after a check can rely on it having held. The
 * caller passes the path along, since a JSON value does not know its own place.
 */
#include "VisQualityJsonFields.h"

namespace VisQualityJsonFields {

void Fail(const std::string& path, const std::string& what) { throw Fault{path + ": " + what}; }

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Refuses unknown keys but does not demand the allowed ones; a mandatory key needs Required as
// well.
void CheckKeys(const Json& object, const std::string& path, std::initializer_list<const char*> allowed) {
  if (!object.is_object()) Fail(path, "must be an object");
  for (const auto& item : object.items()) {
    bool known = false;
    for (const char* key : allowed) known = known || item.key() == key;
    if (!known) Fail(path + "." + item.key(), "unknown key");
  }
}

const Json* Member(const Json& object, const char* key) {
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

const Json& Required(const Json& object, const std::string& path, const char* key) {
  const Json* member = Member(object, key);
  if (!member) Fail(path, std::string("missing key \"") + key + "\"");
  return *member;
}

std::string Text(const Json& value, const std::string& path) {
  if (!value.is_string()) Fail(path, "must be a string");
  return value.get<std::string>();
}

VisQuality::RenderMode ModeOf(const std::string& name, const std::string& path) {
  VisQuality::RenderMode mode = VisQuality::NoMode;
  // NoMode is refused even where Convert accepts its name.
  if (!VisQuality::Convert(KORUnicodeString(name), mode) || mode == VisQuality::NoMode)
    Fail(path, Quoted(name) + " is not a render mode (StaticMode ... GIBatchMode)");
  return mode;
}

}  // namespace VisQualityJsonFields
