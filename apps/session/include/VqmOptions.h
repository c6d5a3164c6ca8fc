#pragma once
// What the launcher hands the session once the environment is set and the library loaded.
struct VqmOptions {
  bool replay = false;
  bool trace = false;
  bool traceEvents = false;
  const char* capture = nullptr;  // record file of a captured `run`, or null
  int scriptCount = 0;
  // `run`: the scripts; `replay`: the record, then scripts run after it in the same session
  const char* const* scripts = nullptr;
};

// The session module's entry point, looked up by name after dlopen.
extern "C" int VqmSessionMain(const VqmOptions* iOptions);
