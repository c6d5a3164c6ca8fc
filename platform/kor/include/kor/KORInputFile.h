#pragma once
// Reads a whole input file of the kind it must be, within caps. Opening never waits: a FIFO or
// device given where a regular file is wanted is refused at once, and reading stops at the
// first byte past a cap, so /dev/zero or a gigabyte file costs no more than the cap. Every
// file the toolkit, the back-end and the hosts read from outside comes through here.
#include <cstddef>
#include <string>

class KORInputFile {
 public:
  struct Limits {
    std::size_t maxBytes = 0;
    // 0: lines are not capped.
    std::size_t maxLineBytes = 0;
    // Besides a regular file, a pipe (a script read from standard input or a FIFO).
    bool pipes = false;
  };

  enum class Refusal { None, Unreadable, OtherKind, PastCap };

  // False, with oError starting with the path, when it cannot be opened or read, is of another
  // kind ("PATH: not a regular file"), or goes past a cap ("PATH: larger than N bytes",
  // "PATH:LINE: a line longer than N bytes"); oText then holds nothing of use. oRefusal, when
  // given, says which.
  static bool Read(const std::string& iPath, const Limits& iLimits, std::string& oText, std::string& oError,
                   Refusal* oRefusal = nullptr);
};
