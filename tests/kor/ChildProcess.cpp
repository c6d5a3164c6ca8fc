/*
 * Forks, re-executes the running binary with a filter for one test, and turns the child's exit
 * status into a bool.
 */
#include "ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
// A filter that matches nothing would pass in the child.
bool IsTestOfThisBinary(const std::string& iTest) {
  const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
  for (int i = 0; i < unit.total_test_suite_count(); ++i) {
    const testing::TestSuite& suite = *unit.GetTestSuite(i);
    for (int j = 0; j < suite.total_test_count(); ++j)
      if (std::string(suite.name()) + "." + suite.GetTestInfo(j)->name() == iTest) return true;
  }
  return false;
}
}  // namespace

bool RunTestInChildProcess(const std::string& iTest, const std::map<std::string, const char*>& iEnvironment) {
  if (!IsTestOfThisBinary(iTest)) return false;
  const pid_t pid = fork();
  if (pid == 0) {
    // Done after the fork, so the parent's own environment stays unchanged.
    for (const auto& [name, value] : iEnvironment) value ? setenv(name.c_str(), value, 1) : unsetenv(name.c_str());
    const std::string filter = "--gtest_filter=" + iTest;
    execl("/proc/self/exe", "kor_tests", filter.c_str(), "--gtest_also_run_disabled_tests",
          static_cast<char*>(nullptr));
    // Reached only when execl fails. _exit avoids running the exit handlers and flushing the
    // buffers copied from the parent, and 127 reads as a failure.
    _exit(127);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return false;
  // A child ended by a signal has no exit status and counts as failed.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
