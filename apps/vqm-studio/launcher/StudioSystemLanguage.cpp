#include "StudioSystemLanguage.h"

#include <cstdlib>

std::string StudioSystemLanguage::Find() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string locale(value);
    const std::string language = locale.substr(0, locale.find_first_of("_.@"));
    return language == "C" || language == "POSIX" ? std::string() : language;
  }
  return std::string();
}

void StudioSystemLanguage::ApplyUnlessSet() {
  const char* current = std::getenv("VQM_LOCALE");
  if (current && *current) return;
  const std::string language = Find();
  if (!language.empty()) setenv("VQM_LOCALE", language.c_str(), 1);
}
