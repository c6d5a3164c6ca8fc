#include "VisQualityRepositoryStore.h"

#include <sqlite3.h>

#include <filesystem>

#include "kor/KORFailureReport.h"

namespace {

constexpr int kSchemaVersion = 1;
constexpr int kBusyTimeoutMs = 100;
constexpr const char* kMemory = ":memory:";

void Report(const std::string& text) { KORReportFailure(text.c_str(), __FILE__, __LINE__); }

}  // namespace

bool VisQualityRepositoryStore::Open(const std::string& iPath) {
  Close();
  std::string problem;
  if (OpenFile(iPath, problem)) return true;
  Report("quality repository \"" + iPath + "\" cannot be used (" + problem +
         "); settings are kept in memory for this session and the file is left as it is");
  Close();
  OpenFile(kMemory, problem);
  return false;
}

bool VisQualityRepositoryStore::OpenFile(const std::string& iPath, std::string& oProblem) {
  const bool inMemory = iPath == kMemory;
  if (!inMemory) {
    std::error_code error;
    const std::filesystem::path parent = std::filesystem::path(iPath).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, error);
  }
  if (sqlite3_open_v2(iPath.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    oProblem = LastError();
    return false;
  }
  _path = iPath;
  sqlite3_busy_timeout(_db, kBusyTimeoutMs);

  sqlite3_stmt* version = nullptr;
  int schema = -1;
  int tables = 0;
  if (sqlite3_prepare_v2(_db,
                         "SELECT (SELECT user_version FROM pragma_user_version),"
                         " (SELECT count(*) FROM sqlite_master)",
                         -1, &version, nullptr) == SQLITE_OK &&
      sqlite3_step(version) == SQLITE_ROW) {
    schema = sqlite3_column_int(version, 0);
    tables = sqlite3_column_int(version, 1);
  }
  sqlite3_finalize(version);
  if (schema < 0) {
    oProblem = LastError();
    return false;
  }
  if (schema > kSchemaVersion) {
    oProblem = "its schema version " + std::to_string(schema) + " is newer than " + std::to_string(kSchemaVersion);
    return false;
  }
  if (schema == 0 && tables > 0) {
    oProblem = "it holds another database";
    return false;
  }
  // Claiming the write lock once tells a locked file at once rather than at the first change.
  if (!Execute("BEGIN IMMEDIATE", oProblem)) return false;
  if (schema == 0 && (!Execute("CREATE TABLE setting(kind TEXT NOT NULL, mode INTEGER NOT NULL, preset INTEGER "
                               "NOT NULL,"
                               " value TEXT NOT NULL, PRIMARY KEY(kind, mode, preset)) WITHOUT ROWID",
                               oProblem) ||
                      !Execute("PRAGMA user_version = 1", oProblem))) {
    std::string ignored;
    Execute("ROLLBACK", ignored);
    return false;
  }
  if (!Execute("COMMIT", oProblem)) return false;
  if (!inMemory && !Execute("PRAGMA journal_mode = WAL", oProblem)) return false;
  return Prepare(oProblem);
}

bool VisQualityRepositoryStore::Prepare(std::string& oProblem) {
  if (sqlite3_prepare_v2(_db, "SELECT value FROM setting WHERE kind = ?1 AND mode = ?2 AND preset = ?3", -1, &_read,
                         nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(_db, "INSERT OR REPLACE INTO setting(kind, mode, preset, value) VALUES(?1, ?2, ?3, ?4)", -1,
                         &_write, nullptr) != SQLITE_OK) {
    oProblem = LastError();
    return false;
  }
  return true;
}

void VisQualityRepositoryStore::Close() {
  sqlite3_finalize(_read);
  sqlite3_finalize(_write);
  sqlite3_close(_db);
  _read = _write = nullptr;
  _db = nullptr;
  _depth = 0;
  _failed = false;
}

std::string VisQualityRepositoryStore::LastError() const { return _db ? sqlite3_errmsg(_db) : "out of memory"; }

bool VisQualityRepositoryStore::Execute(const char* iSql, std::string& oProblem) {
  if (sqlite3_exec(_db, iSql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  oProblem = LastError();
  return false;
}

std::optional<std::string> VisQualityRepositoryStore::Read(const char* iKind, int iMode, int iPreset) {
  if (!_read) return std::nullopt;
  sqlite3_reset(_read);
  sqlite3_bind_text(_read, 1, iKind, -1, SQLITE_STATIC);
  sqlite3_bind_int(_read, 2, iMode);
  sqlite3_bind_int(_read, 3, iPreset);
  const int step = sqlite3_step(_read);
  std::optional<std::string> value;
  if (step == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_read, 0));
    value = std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_read, 0)));
  } else if (step != SQLITE_DONE) {
    Report("quality repository read failed: " + LastError());
  }
  sqlite3_reset(_read);
  return value;
}

bool VisQualityRepositoryStore::Write(const char* iKind, int iMode, int iPreset, const std::string& iValue) {
  if (!_write) return false;
  if (!Begin()) return End(false);
  sqlite3_reset(_write);
  sqlite3_bind_text(_write, 1, iKind, -1, SQLITE_STATIC);
  sqlite3_bind_int(_write, 2, iMode);
  sqlite3_bind_int(_write, 3, iPreset);
  sqlite3_bind_text(_write, 4, iValue.data(), static_cast<int>(iValue.size()), SQLITE_STATIC);
  const bool written = sqlite3_step(_write) == SQLITE_DONE;
  if (!written) Report("quality repository write failed: " + LastError());
  sqlite3_reset(_write);
  return End(written) && written;
}

bool VisQualityRepositoryStore::Begin() {
  if (!_db) return false;
  if (_depth++ > 0) return true;
  _failed = false;
  std::string problem;
  if (Execute("BEGIN IMMEDIATE", problem)) return true;
  Report("quality repository transaction cannot start: " + problem);
  _failed = true;
  return false;
}

bool VisQualityRepositoryStore::End(bool iCommit) {
  if (_depth == 0) return false;
  _failed = _failed || !iCommit;
  if (--_depth > 0) return !_failed && iCommit;
  std::string problem;
  if (_failed) {
    Execute("ROLLBACK", problem);
    return false;
  }
  if (Execute("COMMIT", problem)) return true;
  Report("quality repository commit failed: " + problem);
  Execute("ROLLBACK", problem);
  return false;
}
