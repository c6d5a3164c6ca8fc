// The language the studio's launcher takes from the system when no --locale is given: the
// messages locale's first variable that is set, cut to its language; C and POSIX are English.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "StudioSystemLanguage.h"

namespace {
// Sets or clears one variable for the life of the object, and puts back what was there.
class ScopedVariable {
 public:
  ScopedVariable(const char* iName, const char* iValue) : _name(iName) {
    if (const char* old = std::getenv(iName)) _old = old;
    if (iValue)
      setenv(iName, iValue, 1);
    else
      unsetenv(iName);
  }
  ~ScopedVariable() {
    if (_old)
      setenv(_name, _old->c_str(), 1);
    else
      unsetenv(_name);
  }

 private:
  const char* _name;
  std::optional<std::string> _old;
};
}  // namespace

TEST(StudioSystemLanguage, TakesTheFirstMessagesVariableSetAndItsLanguageOnly) {
  struct Case {
    const char* all;
    const char* messages;
    const char* lang;
    const char* language;
  };
  const Case cases[] = {
      {nullptr, nullptr, "de_DE.UTF-8", "de"}, {nullptr, "fr_FR", "de_DE.UTF-8", "fr"},
      {"de_AT@euro", "fr_FR", "en_GB", "de"},  {"", "", "de", "de"},
      {nullptr, nullptr, "C.UTF-8", ""},       {"POSIX", nullptr, "de_DE.UTF-8", ""},
      {nullptr, nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.all ? c.all : "-") + " " + (c.messages ? c.messages : "-") + " " +
                 (c.lang ? c.lang : "-"));
    const ScopedVariable all("LC_ALL", c.all), messages("LC_MESSAGES", c.messages), lang("LANG", c.lang);
    EXPECT_EQ(StudioSystemLanguage::Find(), c.language);
  }
}

TEST(StudioSystemLanguage, AGivenLocaleWins) {
  const ScopedVariable lang("LANG", "de_DE.UTF-8"), all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr);
  {
    const ScopedVariable locale("VQM_LOCALE", "en");
    StudioSystemLanguage::ApplyUnlessSet();
    EXPECT_STREQ(std::getenv("VQM_LOCALE"), "en");
  }
  const ScopedVariable locale("VQM_LOCALE", nullptr);
  StudioSystemLanguage::ApplyUnlessSet();
  EXPECT_STREQ(std::getenv("VQM_LOCALE"), "de");
}
