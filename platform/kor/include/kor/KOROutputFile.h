#pragma once
// A file that lands only where it was pointed, whole or not at all. The bytes go to a temporary
// file created exclusively (never through a link) in the target's folder; Commit syncs it,
// renames it over the target and syncs the folder, so the target is either as it was or the new
// file. A target that exists and is not a regular file (a link, a device node, a folder, a
// FIFO) is refused and left as it is. Every host's written file goes through here: preset
// exports, interaction records, screenshots.
#include <string>
#include <string_view>

class KOROutputFile {
 public:
  KOROutputFile() = default;
  // An uncommitted file is abandoned: its temporary file is removed and the target untouched.
  ~KOROutputFile();
  KOROutputFile(const KOROutputFile&) = delete;
  KOROutputFile& operator=(const KOROutputFile&) = delete;

  // False, with oError starting with the path, when the target is refused or no temporary file
  // can be made beside it.
  bool Open(const std::string& iPath, std::string& oError);
  // Appends; false, with oError, when the bytes cannot all be written (a full disk). After a
  // failure the file can only be abandoned.
  bool Write(std::string_view iBytes, std::string& oError);
  // False, with oError, when the file cannot be made durable or put in place; the target is
  // then as it was and the temporary file gone.
  bool Commit(std::string& oError);
  void Abandon();

  bool IsOpen() const { return _fd >= 0; }
  const std::string& GetPath() const { return _path; }

  // Open, Write and Commit in one.
  static bool WriteWhole(const std::string& iPath, std::string_view iBytes, std::string& oError);

 private:
  bool Fail(const std::string& iWhat, int iErrno, std::string& oError);

  std::string _path;
  std::string _partial;
  int _fd = -1;
  bool _failed = false;
};
