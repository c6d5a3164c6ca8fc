#pragma once
// Files a test writes at run time, in the temporary folder under a name no other process uses:
// the same suite may run at once in another build tree.
#include <string>

// e.g. TestScratchPath("broken-catalog.json") is "/tmp/vqm-<process id>-broken-catalog.json".
std::string TestScratchPath(const std::string& iName);

// An empty folder of TestScratchPath(iName), open to every user (tests that drop rights use it).
std::string FreshScratchFolder(const std::string& iName);
