// Files the hosts write land whole or not at all, and only at the path they were given: never
// through a link, never over a device or a FIFO, never beside a temporary file left behind.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>

#include "kor/KOROutputFile.h"
#include "support/TestScratchPath.h"

namespace fs = std::filesystem;

namespace {
// A file that cannot be opened reads as an empty string, not as a failure, and a link is followed
// to its target.
std::string Contents(const std::string& iPath) {
  std::ifstream file(iPath, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The stream is a temporary, closed at the end of the statement, so the text is in the file when
// this returns.
void Write(const std::string& iPath, const std::string& iText) { std::ofstream(iPath, std::ios::binary) << iText; }

// A temporary file left behind shows as one entry too many.
std::size_t Entries(const std::string& iFolder) {
  // Counts the folder's direct entries without following them, so a dangling link counts as one
  // and a folder's contents do not count.
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(iFolder), fs::directory_iterator()));
}

// The exit code of iBody run in a child process.
int InChild(const std::function<int()>& iBody) {
  // A child process keeps the signal setting and the file size limit made in iBody away from the
  // test process, where they would last for all later tests.
  const pid_t child = fork();
  // iBody returns first, so its locals are destroyed as usual. _exit() then skips the exit
  // handlers and the flushing of buffers copied from the parent, which would print its output
  // twice.
  if (child == 0) _exit(iBody());
  int status = 0;
  waitpid(child, &status, 0);
  // 100 stands for a child ended by a signal, apart from the codes 0 to 4 used below.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

class OutputFile : public testing::Test {
 protected:
  void SetUp() override {
    // Clears what an interrupted run may have left, since the entry counts need an empty folder.
    fs::remove_all(_folder);
    fs::create_directories(_folder);
  }
  void TearDown() override { fs::remove_all(_folder); }
  std::string In(const std::string& iName) const { return _folder + "/" + iName; }

  const std::string _folder = TestScratchPath("output-file");
};
}  // namespace

TEST_F(OutputFile, ReplacesARegularFileWholeKeepingItsPermissionsAndLeavesNoTemporaryFile) {
  const std::string path = In("presets.json");
  std::string error;
  ASSERT_TRUE(KOROutputFile::WriteWhole(path, "first\n", error)) << error;
  EXPECT_EQ(Contents(path), "first\n");
  // Narrowed to the owner alone, so that a replacement created with the usual wider permissions
  // would show.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(KOROutputFile::WriteWhole(path, "second\n", error)) << error;
  EXPECT_EQ(Contents(path), "second\n");
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Entries(_folder), 1u);
}

TEST_F(OutputFile, ATargetThatIsNotARegularFileIsRefusedAndLeftAsItIs) {
  const std::string victim = In("victim");
  Write(victim, "keep");
  const std::string link = In("link"), dangling = In("dangling"), fifo = In("fifo"), folder = In("folder");
  fs::create_symlink(victim, link);
  // Points at a name that does not exist: opening it for writing through the link would create
  // that file, which is checked for below.
  fs::create_symlink(In("nowhere"), dangling);
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directory(folder);
  for (const std::string& path : {link, dangling, fifo, folder}) {
    SCOPED_TRACE(path);
    std::string error;
    KOROutputFile file;
    EXPECT_FALSE(file.Open(path, error));
    EXPECT_EQ(error, path + ": not a regular file; it is left as it is");
  }
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_TRUE(fs::is_symlink(dangling));
  EXPECT_FALSE(fs::exists(In("nowhere")));
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(Contents(victim), "keep");
  // The victim, the two links, the FIFO and the folder: a refused Open() adds no temporary file.
  EXPECT_EQ(Entries(_folder), 5u);
}

TEST_F(OutputFile, ALinkPlantedAtTheOldTemporaryNameIsNotFollowed) {
  const std::string victim = In("victim"), path = In("presets.json");
  Write(victim, "keep");
  // Writing through this link would overwrite the victim. The export has to succeed without using
  // the name, and leave the link where it is.
  fs::create_symlink(victim, path + ".partial");
  std::string error;
  ASSERT_TRUE(KOROutputFile::WriteWhole(path, "exported\n", error)) << error;
  EXPECT_EQ(Contents(victim), "keep");
  EXPECT_EQ(Contents(path), "exported\n");
  EXPECT_TRUE(fs::is_symlink(path + ".partial"));
}

TEST_F(OutputFile, AFileNotCommittedOrThatCannotBeWrittenLeavesTheTargetAsItWas) {
  const std::string path = In("record.vqm");
  Write(path, "before");
  {
    std::string error;
    // Opened and written but never committed: leaving the block destroys it, which must remove its
    // temporary file and leave the target alone.
    KOROutputFile abandoned;
    ASSERT_TRUE(abandoned.Open(path, error)) << error;
    ASSERT_TRUE(abandoned.Write("half", error)) << error;
  }
  EXPECT_EQ(Contents(path), "before");
  EXPECT_EQ(Entries(_folder), 1u);

  // A disk that fills up: the file size limit stands for it.
  const int code = InChild([&] {
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with "File too large", an error the code can report.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::string error;
    KOROutputFile file;
    if (!file.Open(path, error)) return 1;
    // 8192 bytes against a limit of 4096: the first half may still reach the disk, so a partly
    // written file must count as a failure.
    if (file.Write(std::string(8192, 'x'), error)) return 2;
    if (error.rfind(path + ": cannot be written: File too large", 0) != 0) return 3;
    // A failed write has to stick: a later Write() or Commit() that succeeded would put a cut-off
    // file in place of the target.
    if (file.Write("more", error) || file.Commit(error)) return 4;
    return 0;
  });
  // Any other code names the step that went wrong, as the child's own expectations would not reach
  // this process.
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Contents(path), "before");
  EXPECT_EQ(Entries(_folder), 1u);

  std::string error;
  // A missing folder is not created; the error names the target path as it was given.
  EXPECT_FALSE(KOROutputFile::WriteWhole(In("missing/record.vqm"), "x", error));
  EXPECT_EQ(error, In("missing/record.vqm") + ": cannot be written: No such file or directory");
}
