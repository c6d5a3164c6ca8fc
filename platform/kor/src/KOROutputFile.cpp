#include "kor/KOROutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace {
std::string FolderOf(const std::string& iPath) {
  const std::size_t slash = iPath.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : iPath.substr(0, slash);
}

std::string RandomSuffix() {
  static std::random_device device;
  static std::mt19937_64 generator(device());
  static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string suffix;
  for (int i = 0; i < 8; ++i) suffix += letters[generator() % (sizeof letters - 1)];
  return suffix;
}

// Why a target is refused, or empty; oMode receives the permissions of an existing target.
std::string CheckTarget(const std::string& iPath, mode_t& oMode, int& oErrno) {
  struct stat status {};
  oErrno = 0;
  if (::lstat(iPath.c_str(), &status) != 0) {
    if (errno == ENOENT) return {};
    oErrno = errno;
    return "cannot be written";
  }
  if (!S_ISREG(status.st_mode)) return "not a regular file; it is left as it is";
  oMode = status.st_mode & 07777;
  return {};
}
}  // namespace

KOROutputFile::~KOROutputFile() { Abandon(); }

bool KOROutputFile::Fail(const std::string& iWhat, int iErrno, std::string& oError) {
  oError = _path + ": " + iWhat + (iErrno ? std::string(": ") + std::strerror(iErrno) : std::string());
  _failed = true;
  return false;
}

bool KOROutputFile::Open(const std::string& iPath, std::string& oError) {
  Abandon();
  _path = iPath;
  _failed = false;
  mode_t mode = 0666;
  int error = 0;
  if (iPath.empty() || iPath.back() == '/') return Fail("not a regular file; it is left as it is", 0, oError);
  const std::string refusal = CheckTarget(iPath, mode, error);
  if (!refusal.empty()) return Fail(refusal, error, oError);
  // Exclusive create never follows a link planted at the name, and a unique name never meets
  // another writer's temporary file.
  for (int attempt = 0; attempt < 16 && _fd < 0; ++attempt) {
    _partial = iPath + ".partial-" + RandomSuffix();
    _fd = ::open(_partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (_fd < 0 && errno != EEXIST) break;
  }
  if (_fd < 0) {
    error = errno;
    _partial.clear();
    return Fail("cannot be written", error, oError);
  }
  // A file replaced keeps its permissions; a new one gets the process's usual ones.
  if (mode != 0666) ::fchmod(_fd, mode);
  return true;
}

bool KOROutputFile::Write(std::string_view iBytes, std::string& oError) {
  if (_fd < 0 || _failed) return Fail("cannot be written", 0, oError);
  while (!iBytes.empty()) {
    const ssize_t written = ::write(_fd, iBytes.data(), iBytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return Fail("cannot be written", written < 0 ? errno : ENOSPC, oError);
    iBytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool KOROutputFile::Commit(std::string& oError) {
  if (_fd < 0 || _failed) {
    Abandon();
    return Fail("cannot be written", 0, oError);
  }
  if (::fsync(_fd) != 0) {
    const int error = errno;
    Abandon();
    return Fail("cannot be written", error, oError);
  }
  ::close(_fd);
  _fd = -1;
  // Looked at again: what was planted at the target meanwhile is not replaced either.
  mode_t mode = 0666;
  int error = 0;
  const std::string refusal = CheckTarget(_path, mode, error);
  if (!refusal.empty() || ::rename(_partial.c_str(), _path.c_str()) != 0) {
    if (refusal.empty()) error = errno;
    Abandon();
    return Fail(refusal.empty() ? "cannot be written" : refusal, error, oError);
  }
  _partial.clear();
  const int folder = ::open(FolderOf(_path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A file system that cannot sync folders (EINVAL) keeps its renames by its own rules.
  const bool synced = folder >= 0 && (::fsync(folder) == 0 || errno == EINVAL);
  error = errno;
  if (folder >= 0) ::close(folder);
  if (!synced) return Fail("written, but its folder cannot be synced", error, oError);
  return true;
}

void KOROutputFile::Abandon() {
  if (_fd >= 0) ::close(_fd);
  _fd = -1;
  if (!_partial.empty()) ::unlink(_partial.c_str());
  _partial.clear();
}

bool KOROutputFile::WriteWhole(const std::string& iPath, std::string_view iBytes, std::string& oError) {
  KOROutputFile file;
  return file.Open(iPath, oError) && file.Write(iBytes, oError) && file.Commit(oError);
}
