#pragma once
// What a host's command line asks for, once read (VqmHostCommandLine). Empty texts are options
// not given.
#include <string>
#include <vector>

struct VqmHostCommand {
  // What the library and its back-end read at load (VqmHostEnvironment).
  std::string catalog;
  std::string repository;
  std::vector<std::string> resources;  // in the order given, searched first to last
  std::string locale;

  // vqm
  bool replay = false;  // `replay` rather than `run`
  bool trace = false;
  bool traceEvents = false;
  std::vector<std::string> files;  // `run`: the scripts; `replay`: the record, then scripts

  // both: the record a session is captured into
  std::string capture;

  // vqm-studio
  bool forceNew = false;
  bool destroyOnClose = false;
  bool openPanel = false;
  std::string replayRecord;
  std::string screenshot;
  std::string tour;
  std::string scene;
  bool measure = false;
  bool noRecommend = false;
  int warmUpFrames = 10;
  int measuredFrames = 60;
  // Qt's own options and whatever follows `--`, as written, for QApplication.
  std::vector<std::string> qtArguments;
};
