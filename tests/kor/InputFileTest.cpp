// Outside input is read only when it is of the kind it must be, and never past its caps: a FIFO
// or a device where a regular file is wanted is refused at once, without waiting or reading.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "kor/KORInputFile.h"
#include "support/TestScratchPath.h"

namespace fs = std::filesystem;

namespace {
struct Case {
  const char* what;
  std::string path;
  KORInputFile::Limits limits;
  std::string fault;  // empty: read
  KORInputFile::Refusal refusal;
};

// A pipe holding iText, its writing end closed, named as /proc names a descriptor.
std::string PipeOf(const std::string& iText, int& oReader) {
  int ends[2];
  if (pipe(ends) != 0) return {};
  const ssize_t written = write(ends[1], iText.data(), iText.size());
  close(ends[1]);
  oReader = ends[0];
  return written == static_cast<ssize_t>(iText.size()) ? "/proc/self/fd/" + std::to_string(ends[0]) : std::string();
}
}  // namespace

TEST(InputFile, OnlyTheWantedKindWithinItsCapsIsRead) {
  const std::string folder = TestScratchPath("input-file");
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string fifo = folder + "/fifo", small = folder + "/small", large = folder + "/large";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::ofstream(small) << "one\ntwo\n";
  std::ofstream(large) << std::string(2000, 'x');
  int reader = -1, longReader = -1;
  // Fits in the pipe's buffer: the writer never waits for a reader that stops early.
  const std::string piped = PipeOf("viewer V1\n", reader);
  const std::string longLine = PipeOf("ok\n" + std::string(40000, 'z'), longReader);
  const Case cases[] = {
      {"regular file", small, {100}, "", KORInputFile::Refusal::None},
      {"FIFO where a regular file is wanted (never waits for a writer)",
       fifo,
       {100},
       fifo + ": not a regular file",
       KORInputFile::Refusal::OtherKind},
      {"device",
       "/dev/zero",
       {100, 10, true},
       "/dev/zero: not a regular file or a pipe",
       KORInputFile::Refusal::OtherKind},
      {"folder", folder, {100}, folder + ": not a regular file", KORInputFile::Refusal::OtherKind},
      {"missing",
       folder + "/none",
       {100},
       folder + "/none: cannot be read: No such file or directory",
       KORInputFile::Refusal::Unreadable},
      {"past the size cap", large, {1000}, large + ": larger than 1000 bytes", KORInputFile::Refusal::PastCap},
      {"past the line cap",
       large,
       {4000, 1500},
       large + ":1: a line longer than 1500 bytes",
       KORInputFile::Refusal::PastCap},
      {"pipe where one is taken", piped, {100, 100, true}, "", KORInputFile::Refusal::None},
      {"pipe where a regular file is wanted",
       piped,
       {100},
       piped + ": not a regular file",
       KORInputFile::Refusal::OtherKind},
      {"a pipe's line past the cap",
       longLine,
       {1 << 20, 32768, true},
       longLine + ":2: a line longer than 32768 bytes",
       KORInputFile::Refusal::PastCap},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text, error;
    KORInputFile::Refusal refusal;
    EXPECT_EQ(KORInputFile::Read(c.path, c.limits, text, error, &refusal), c.fault.empty());
    EXPECT_EQ(error, c.fault);
    EXPECT_EQ(refusal, c.refusal);
  }
  std::string text, error;
  ASSERT_TRUE(KORInputFile::Read(small, {8}, text, error)) << error;
  EXPECT_EQ(text, "one\ntwo\n");
  close(reader);
  close(longReader);
  fs::remove_all(folder);
}
