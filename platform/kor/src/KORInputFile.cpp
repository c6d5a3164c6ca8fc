/*
 * Reads a whole file into a string under limits on its kind, total size and line length. Read
 * opens the path, judges the kind on the open descriptor, then appends blocks of up to 64 KiB
 * while counting bytes. A failure returns false with a message and a refusal reason; what was read
 * before it stays in oText, so the text counts only on success.
 */
#include "kor/KORInputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
// Closes the file on every return path of Read. Copying is barred because two owners would close
// the same descriptor twice.
class Descriptor {
 public:
  explicit Descriptor(int iFd) : _fd(iFd) {}
  ~Descriptor() {
    if (_fd >= 0) ::close(_fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return _fd; }

 private:
  int _fd;
};

std::string Kinds(const KORInputFile::Limits& iLimits) {
  return iLimits.pipes ? "not a regular file or a pipe" : "not a regular file";
}
}  // namespace

bool KORInputFile::Read(const std::string& iPath, const Limits& iLimits, std::string& oText, std::string& oError,
                        Refusal* oRefusal) {
  oText.clear();
  Refusal ignored;
  Refusal& refusal = oRefusal ? *oRefusal : ignored;
  // Set ahead of each stage to the reason its failures give, so that the returns below need not
  // each set it.
  refusal = Refusal::Unreadable;
  struct stat status {};
  // A FIFO that is wanted is opened as usual, waiting for its writer; anything else is opened
  // without waiting and looked at before a byte is read.
  const bool fifo = iLimits.pipes && ::stat(iPath.c_str(), &status) == 0 && S_ISFIFO(status.st_mode);
  const Descriptor file(::open(iPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | (fifo ? 0 : O_NONBLOCK)));
  if (file.Get() < 0) {
    oError = iPath + ": cannot be read: " + std::strerror(errno);
    return false;
  }
  if (::fstat(file.Get(), &status) != 0) {
    oError = iPath + ": cannot be read: " + std::strerror(errno);
    return false;
  }
  const bool regular = S_ISREG(status.st_mode);
  if (!regular && !(iLimits.pipes && S_ISFIFO(status.st_mode))) {
    refusal = Refusal::OtherKind;
    oError = iPath + ": " + Kinds(iLimits);
    return false;
  }
  refusal = Refusal::PastCap;
  // An early refusal by the reported size. The loop counts again, since a pipe has no such size
  // and a file may grow while it is read.
  if (regular && static_cast<unsigned long long>(status.st_size) > iLimits.maxBytes) {
    oError = iPath + ": larger than " + std::to_string(iLimits.maxBytes) + " bytes";
    return false;
  }
  if (!regular) ::fcntl(file.Get(), F_SETFL, ::fcntl(file.Get(), F_GETFL) & ~O_NONBLOCK);
  char buffer[64 * 1024];
  std::size_t lineBytes = 0;
  std::size_t line = 1;
  for (;;) {
    const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      refusal = Refusal::Unreadable;
      oError = iPath + ": cannot be read: " + std::strerror(errno);
      return false;
    }
    if (count == 0) {
      refusal = Refusal::None;
      return true;
    }
    if (oText.size() + static_cast<std::size_t>(count) > iLimits.maxBytes) {
      oError = iPath + ": larger than " + std::to_string(iLimits.maxBytes) + " bytes";
      return false;
    }
    // The newline is not counted: with a limit of 3, "abc\n" passes and "abcd" is refused at the
    // d. lineBytes carries over between blocks, so a line split by a block boundary is still
    // measured whole.
    if (iLimits.maxLineBytes > 0) {
      for (const char* c = buffer; c != buffer + count; ++c) {
        if (*c == '\n') {
          lineBytes = 0;
          ++line;
        } else if (++lineBytes > iLimits.maxLineBytes) {
          oError = iPath + ":" + std::to_string(line) + ": a line longer than " + std::to_string(iLimits.maxLineBytes) +
                   " bytes";
          return false;
        }
      }
    }
    oText.append(buffer, static_cast<std::size_t>(count));
  }
}
