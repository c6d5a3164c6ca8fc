#pragma once
// Reading a JSON document of the back-end field by field. Each fault is thrown as a
// VisQualityJsonFields::Fault naming the JSON path where it lies
// ("$.presets[2].name: must be a string"); the readers turn it into their error text.
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>

#include "visquality/VisQuality.h"

namespace VisQualityJsonFields {

using Json = nlohmann::ordered_json;

struct Fault {
  std::string message;
};

[[noreturn]] void Fail(const std::string& path, const std::string& what);
std::string Quoted(const std::string& text);
// An object holding no key but these.
void CheckKeys(const Json& object, const std::string& path, std::initializer_list<const char*> allowed);
const Json* Member(const Json& object, const char* key);
const Json& Required(const Json& object, const std::string& path, const char* key);
std::string Text(const Json& value, const std::string& path);
// A render-mode name other than NoMode.
VisQuality::RenderMode ModeOf(const std::string& name, const std::string& path);

}  // namespace VisQualityJsonFields
