/*
 * Compares the number of selected tests and the environment with what a case needs, and otherwise
 * composes a ctest command naming that case.
 */
#include "support/OwnProcess.h"

#include "kor/KORGetEnv.h"

std::string OwnProcessMissing(std::initializer_list<const char*> iVariables) {
  const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
  std::string environment;
  bool defined = true;
  for (const char* variable : iVariables) {
    environment += std::string(environment.empty() ? " started with " : ", ") + variable;
    defined = defined && KORGetEnv(variable);
  }
  if (unit.test_to_run_count() == 1 && defined) return std::string();
  // Filled in only while a test runs, so call this from a test body.
  const testing::TestInfo& test = *unit.current_test_info();
  return std::string("needs a process of its own") + environment + ": ctest --test-dir " VQM_TEST_BUILD_DIR " -R '^" +
         test.test_suite_name() + "\\." + test.name() + "$'";
}
