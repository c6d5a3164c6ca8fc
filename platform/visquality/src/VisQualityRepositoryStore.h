#pragma once
// SQLite storage of the repository: one row per setting, keyed by kind, render mode and preset.
// A file that cannot serve (damaged, locked, of a newer schema, not a repository) is reported
// and left untouched; the session then keeps its settings in memory.
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

class VisQualityRepositoryStore {
 public:
  VisQualityRepositoryStore() = default;
  VisQualityRepositoryStore(const VisQualityRepositoryStore&) = delete;
  VisQualityRepositoryStore& operator=(const VisQualityRepositoryStore&) = delete;
  ~VisQualityRepositoryStore() { Close(); }

  // True when the path itself is in use.
  bool Open(const std::string& iPath);
  bool IsOpen() const { return _db != nullptr; }
  const std::string& GetPath() const { return _path; }

  std::optional<std::string> Read(const char* iKind, int iMode, int iPreset);
  // Joins the open transaction, else runs in one of its own.
  bool Write(const char* iKind, int iMode, int iPreset, const std::string& iValue);

  // Transactions nest; only the outermost pair reaches SQLite. Any failure inside makes the
  // outermost End roll everything back.
  bool Begin();
  // Ends one level; false when this level or an inner one failed.
  bool End(bool iCommit);
  bool InTransaction() const { return _depth > 0; }
  // Makes the open transaction end in a roll-back.
  void FailTransaction() { _failed = _failed || _depth > 0; }

 private:
  bool OpenFile(const std::string& iPath, std::string& oProblem);
  bool Execute(const char* iSql, std::string& oProblem);
  bool Prepare(std::string& oProblem);
  void Close();
  std::string LastError() const;

  sqlite3* _db = nullptr;
  sqlite3_stmt* _read = nullptr;
  sqlite3_stmt* _write = nullptr;
  std::string _path;
  int _depth = 0;
  bool _failed = false;
};
