#pragma once
// Once-per-process state (resource path, locale, parse caches) is tested in a child process
// running one disabled test of this binary with its own environment.
#include <map>
#include <string>

// Runs the test (e.g. "ResourcesInChild.DISABLED_PathFromEnvironment") and returns whether it
// passed. Each variable of iEnvironment is set, or unset when its value is null.
bool RunTestInChildProcess(const std::string& iTest, const std::map<std::string, const char*>& iEnvironment);
