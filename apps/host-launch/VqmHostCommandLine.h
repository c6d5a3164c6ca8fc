#pragma once
// The command line of both hosts, read from one option table: each option says which host
// (and, for vqm, which of `run` and `replay`) takes it.
//   vqm run [options] SCRIPT...         vqm replay [options] RECORD [SCRIPT...]
//   vqm-studio [options] [Qt options] [-- Qt arguments...]
// `--` ends the options. The studio hands Qt's own options (-platform NAME, -style NAME ...,
// with one dash or two) and everything after `--` to QApplication as written.
#include <iosfwd>
#include <optional>

#include "VqmHostCommand.h"

enum class VqmHost { Vqm, Studio };

class VqmHostCommandLine {
 public:
  // Reads the command line into ioCommand. Answers an exit status when the command line is
  // answered here: 0 after --help (usage on iOut) or --version (on iOut), 2 after a refused
  // command line (one line saying why and a hint on iErr). Nothing when the host goes on.
  static std::optional<int> Parse(VqmHost iHost, int iArgc, const char* const* iArgv, VqmHostCommand& ioCommand,
                                  std::ostream& iOut, std::ostream& iErr);
};
