/*
 * Keeps settings rows in one SQLite connection and falls back to a database in memory when the
 * file cannot serve. Open runs OpenFile, which looks at the schema and the soundness of an
 * existing file before it creates tables or changes the journal mode; rows salvaged on a failed
 * way seed the session in memory. Read and Write reuse statements prepared for the connection, and
 * Write goes through Begin and End, whose depth counter and failure flag choose between commit and
 * roll-back. Helpers hand their error text back through oProblem, which Open joins into one
 * report.
 */
#include "VisQualityRepositoryStore.h"

#include <sqlite3.h>

#include <filesystem>

#include "VisQualityMeasurementTable.h"
#include "kor/KORFailureReport.h"

namespace {

// 1: settings; 2: and measurements.
constexpr int kSchemaVersion = 2;
// SQLite's own name for a private database in memory; OpenFile compares paths with it to skip the
// folder and the write-ahead journal.
constexpr const char* kMemory = ":memory:";
// Salvage reads these columns by position, 0 to 3, so their order here is fixed.
constexpr const char* kScan = "SELECT kind, mode, preset, value FROM setting";

void Report(const std::string& text) { KORReportFailure(text.c_str(), __FILE__, __LINE__); }

// The path as an SQLite URI of a file nobody writes while it is read: no lock, no journal.
std::string ImmutableUri(const std::string& iPath) {
  std::string uri = "file:";
  for (char c : iPath) {
    // In a URI '%' starts an escape, '?' the query and '#' the fragment, so a path holding one
    // would be misread. For example "a#b" becomes "file:a%23b?immutable=1".
    if (c == '%' || c == '?' || c == '#') {
      static const char kHex[] = "0123456789abcdef";
      uri += '%';
      uri += kHex[static_cast<unsigned char>(c) >> 4];
      uri += kHex[static_cast<unsigned char>(c) & 15];
    } else {
      uri += c;
    }
  }
  return uri + "?immutable=1";
}

}  // namespace

bool VisQualityRepositoryStore::Open(const std::string& iPath) {
  Close();
  std::string problem;
  std::vector<Row> rows;
  if (OpenFile(iPath, problem, rows)) {
    _inMemoryReason.clear();
    return true;
  }
  // OpenFile can fail with the connection open and some statements prepared; they are released
  // before StartInMemory fills the same members again.
  Close();
  StartInMemory(rows);
  _inMemoryReason = "quality repository \"" + iPath + "\" cannot be used (" + problem + ")";
  // With 12 rows read back the report says "starting from the 12 read back from it"; with none the
  // phrase is left out.
  const std::string start =
      rows.empty() ? "" : ", starting from the " + std::to_string(rows.size()) + " read back from it,";
  Report(_inMemoryReason + "; settings are kept in memory for this session" + start + " and the file is left as it is");
  return false;
}

void VisQualityRepositoryStore::OpenInMemory(const std::string& iReason) {
  Close();
  StartInMemory({});
  _inMemoryReason = iReason;
  Report(iReason + "; settings are kept in memory for this session");
}

void VisQualityRepositoryStore::StartInMemory(const std::vector<Row>& iRows) {
  std::string ignored;
  std::vector<Row> none;
  OpenFile(kMemory, ignored, none);
  // The Begin and End inside Write only nest in this pair, so the rows go in with one commit, all
  // or none.
  Begin();
  for (const Row& row : iRows) Write(row.kind.c_str(), row.mode, row.preset, row.value);
  End(true);
}

bool VisQualityRepositoryStore::OpenFile(const std::string& iPath, std::string& oProblem, std::vector<Row>& oRows) {
  const bool inMemory = iPath == kMemory;
  if (!inMemory) {
    std::error_code error;
    const std::filesystem::path parent = std::filesystem::path(iPath).parent_path();
    // The error code keeps this call from throwing; it is not looked at, since a missing folder
    // makes the open below fail with a reason of its own.
    if (!parent.empty()) std::filesystem::create_directories(parent, error);
  }
  if (sqlite3_open_v2(iPath.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    // SQLite normally hands back a handle even when the open fails, which is where the text comes
    // from; Close still has to release it.
    oProblem = LastError();
    return false;
  }
  _path = iPath;
  if (!PrepareTransactions(oProblem)) return false;
  sqlite3_busy_timeout(_db, kBusyTimeoutMs);
  // Until the file is known sound, closing must not copy its journal into it.
  sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  int schema = 0;
  if (!ReadSchema(schema, oProblem)) {
    // ReadSchema also refuses files it could read, such as one of a newer schema; the code is then
    // SQLITE_OK and nothing is salvaged. A locked file or one that is no database is not read a
    // second time either.
    const int code = sqlite3_errcode(_db);
    if (code != SQLITE_OK && code != SQLITE_BUSY && code != SQLITE_NOTADB) SalvageImmutable(iPath, oRows, oProblem);
    return false;
  }
  if (schema > 0 && !QuickCheck(oProblem)) {
    Salvage(_db, oRows, oProblem);
    return false;
  }
  // SQLite opens a file read-only when the system denies writing, even though read-write was asked
  // for, so a successful open does not prove that writes will work.
  if (sqlite3_db_readonly(_db, "main") == 1) {
    oProblem = "it is read-only";
    if (schema > 0) Salvage(_db, oRows, oProblem);
    return false;
  }
  if (schema == 0 && !CreateSchema(oProblem)) return false;
  // The statements are prepared first: a table of another shape is told before the journal mode,
  // written into the file's header, changes anything.
  if (!Prepare(oProblem)) {
    oProblem = "it holds another database (" + oProblem + ")";
    return false;
  }
  // An older file gains what it lacks once its settings are known to be the repository's.
  if (schema > 0 && schema < kSchemaVersion && !CreateSchema(oProblem)) return false;
  if (!inMemory && !SetWriteAheadJournal(oProblem)) return false;
  // The file has passed every check, so closing may again write the journal back into it.
  sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return true;
}

bool VisQualityRepositoryStore::SetWriteAheadJournal(std::string& oProblem) {
  // The change takes the file alone and does not wait for a process that is opening it too.
  constexpr int kPauseMs = 10;
  // When each try fails at once, the loop sleeps 500 times 10 ms and gives up on the 501st try,
  // with waited at 5000.
  for (int waited = 0;; waited += kPauseMs) {
    if (Execute("PRAGMA journal_mode = WAL", oProblem)) return true;
    // An error other than a lock will not pass by waiting; oProblem already holds its text from
    // Execute.
    if (sqlite3_errcode(_db) != SQLITE_BUSY) return false;
    if (waited >= kBusyTimeoutMs) {
      oProblem = "it stays locked by another program";
      return false;
    }
    sqlite3_sleep(kPauseMs);
  }
}

bool VisQualityRepositoryStore::ReadSchema(int& oSchema, std::string& oProblem) {
  sqlite3_stmt* version = nullptr;
  // Stays -1 when the query fails, which sets that case apart from version 0, a file not yet set
  // up.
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
  if (schema < 0) oProblem = sqlite3_errcode(_db) == SQLITE_BUSY ? "it is locked by another program" : LastError();
  // Finalized only after the error code and text are taken, since this call can replace them.
  sqlite3_finalize(version);
  if (schema < 0) return false;
  if (schema > kSchemaVersion) {
    oProblem = "its schema version " + std::to_string(schema) + " is newer than " + std::to_string(kSchemaVersion);
    return false;
  }
  // Version and content must agree: a new file has version 0 and no tables. Tables under version
  // 0, or a version without tables, mean that the file belongs to something else.
  if ((schema == 0 && tables > 0) || (schema > 0 && tables == 0)) {
    oProblem = "it holds another database";
    return false;
  }
  oSchema = schema;
  return true;
}

bool VisQualityRepositoryStore::CreateSchema(std::string& oProblem) {
  // Uses the statement directly rather than Begin, so the depth, the problem text and the
  // reporting of callers' transactions stay untouched.
  if (!RunWithRetries(_begin, oProblem)) return false;
  // Another process may have created it while this one waited for the lock.
  int schema = 0;
  // The steps depend on the version found under the lock: from 0 both tables are created, from 1
  // only the measurements, and at 2 nothing is left to do. The version is written last, in the
  // same transaction, so a file never shows a version whose tables are lacking. The first failing
  // step stops the chain and leaves its text in oProblem.
  const bool created =
      ReadSchema(schema, oProblem) &&
      (schema == kSchemaVersion ||
       ((schema > 0 ||
         Execute("CREATE TABLE setting(kind TEXT NOT NULL, mode INTEGER NOT NULL, preset INTEGER NOT NULL,"
                 " value TEXT NOT NULL, PRIMARY KEY(kind, mode, preset)) WITHOUT ROWID",
                 oProblem)) &&
        Execute(VisQualityMeasurementTable::kCreateSql, oProblem) &&
        Execute(("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str(), oProblem)));
  if (created && RunWithRetries(_commit, oProblem)) return true;
  std::string ignored;
  // The roll-back gets a string of its own so that it cannot overwrite the reason in oProblem.
  Run(_rollback, ignored);
  return false;
}

bool VisQualityRepositoryStore::QuickCheck(std::string& oProblem) {
  sqlite3_stmt* check = nullptr;
  std::string verdict;
  // The argument 1 stops the check at the first fault, so a single row tells the verdict: "ok" or
  // a description.
  if (sqlite3_prepare_v2(_db, "PRAGMA quick_check(1)", -1, &check, nullptr) == SQLITE_OK &&
      sqlite3_step(check) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    verdict = text ? text : "";
  } else {
    verdict = LastError();
  }
  sqlite3_finalize(check);
  if (verdict == "ok") return true;
  // Line breaks become spaces to keep the report on one line.
  for (char& c : verdict)
    if (c == '\n') c = ' ';
  oProblem = "it is damaged: " + verdict;
  return false;
}

void VisQualityRepositoryStore::Salvage(sqlite3* iDb, std::vector<Row>& oRows, std::string& oProblem) {
  sqlite3_stmt* scan = nullptr;
  // step carries the last code through to the end, so a failed prepare and a scan broken off
  // midway are told by the same test below. Text is appended to oProblem, which may already hold
  // the main reason.
  int step = sqlite3_prepare_v2(iDb, kScan, -1, &scan, nullptr);
  std::size_t unreadable = 0;
  if (step == SQLITE_OK) {
    while ((step = sqlite3_step(scan)) == SQLITE_ROW) {
      const auto* kind = reinterpret_cast<const char*>(sqlite3_column_text(scan, 0));
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(scan, 3));
      // The length comes from SQLite and not from the first zero byte; otherwise the search below
      // could never find a zero inside the text.
      const std::string value = text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(scan, 3))) : "";
      // A damaged page reads as zeros: no setting the repository writes holds a zero byte.
      if (!kind || !text || value.find('\0') != std::string::npos || sqlite3_column_type(scan, 1) != SQLITE_INTEGER ||
          sqlite3_column_type(scan, 2) != SQLITE_INTEGER) {
        ++unreadable;
        continue;
      }
      oRows.push_back({kind, sqlite3_column_int(scan, 1), sqlite3_column_int(scan, 2), value});
    }
  }
  if (step != SQLITE_DONE)
    oProblem += "; the settings past the first " + std::to_string(oRows.size()) + " cannot be read (" +
                sqlite3_errmsg(iDb) + ")";
  if (unreadable > 0) oProblem += "; " + std::to_string(unreadable) + " settings are not of the repository's form";
  sqlite3_finalize(scan);
}

void VisQualityRepositoryStore::SalvageImmutable(const std::string& iPath, std::vector<Row>& oRows,
                                                 std::string& oProblem) {
  sqlite3* db = nullptr;
  // Without SQLITE_OPEN_URI the "file:" name and its immutable parameter would be taken as a plain
  // file name.
  if (sqlite3_open_v2(ImmutableUri(iPath).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
    // Read without its journal: what it shows is the file as last written back.
    std::string note;
    // The notes of this second reading are dropped; oProblem keeps the first connection's reason
    // and only gains a remark when rows were found.
    Salvage(db, oRows, note);
    if (!oRows.empty()) oProblem += "; its settings are read without their journal";
  }
  // Runs after a failed open too, because a handle may have been allocated; null is ignored.
  sqlite3_close(db);
}

bool VisQualityRepositoryStore::PrepareTransactions(std::string& oProblem) {
  // None of them reads the file: they are ready before anything is known of it.
  if (sqlite3_prepare_v2(_db, "BEGIN IMMEDIATE", -1, &_begin, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(_db, "COMMIT", -1, &_commit, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(_db, "ROLLBACK", -1, &_rollback, nullptr) != SQLITE_OK) {
    oProblem = LastError();
    return false;
  }
  return true;
}

// INSERT OR REPLACE rests on the table's primary key of kind, mode and preset: writing a key again
// replaces its row instead of adding a second one.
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
  // Statements go first, since sqlite3_close refuses to close a connection that still has some.
  // SQLite ignores null in both calls, so this also works on a store that was never opened.
  for (sqlite3_stmt** statement : {&_read, &_write, &_begin, &_commit, &_rollback}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  sqlite3_close(_db);
  _db = nullptr;
  _depth = 0;
  _failed = false;
}

// A null handle after an open means that SQLite could not allocate one, so there is nothing to ask
// for a text.
std::string VisQualityRepositoryStore::LastError() const { return _db ? sqlite3_errmsg(_db) : "out of memory"; }

bool VisQualityRepositoryStore::Execute(const char* iSql, std::string& oProblem) {
  if (sqlite3_exec(_db, iSql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  oProblem = LastError();
  return false;
}

int VisQualityRepositoryStore::Run(sqlite3_stmt* iStatement, std::string& oProblem) {
  const int step = sqlite3_step(iStatement);
  if (step != SQLITE_DONE) oProblem = LastError();
  sqlite3_reset(iStatement);
  return step;
}

bool VisQualityRepositoryStore::RunWithRetries(sqlite3_stmt* iStatement, std::string& oProblem) {
  // With 3 attempts, each waiting up to the busy timeout of 5000 ms, a held lock can block the
  // caller for about 15 seconds.
  for (int attempt = 1;; ++attempt) {
    const int step = Run(iStatement, oProblem);
    if (step == SQLITE_DONE) return true;
    if (step != SQLITE_BUSY || attempt == kTransactionAttempts) {
      if (step == SQLITE_BUSY) oProblem = "it stays locked by another program";
      return false;
    }
  }
}

// An absent row and a failed read both give nullopt; only the failure is reported, and it does not
// mark an open transaction as failed.
std::optional<std::string> VisQualityRepositoryStore::Read(const char* iKind, int iMode, int iPreset) {
  if (!_read) return std::nullopt;
  sqlite3_reset(_read);
  // SQLITE_STATIC makes SQLite keep the pointer without copying. The text has to live only until
  // the step is done, as each call binds again before stepping.
  sqlite3_bind_text(_read, 1, iKind, -1, SQLITE_STATIC);
  sqlite3_bind_int(_read, 2, iMode);
  sqlite3_bind_int(_read, 3, iPreset);
  const int step = sqlite3_step(_read);
  std::optional<std::string> value;
  if (step == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_read, 0));
    if (text) value = std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_read, 0)));
  } else if (step != SQLITE_DONE) {
    Report("quality repository read failed: " + LastError());
  }
  // Ends the read; a statement left on its row would keep a read transaction open.
  sqlite3_reset(_read);
  return value;
}

bool VisQualityRepositoryStore::Write(const char* iKind, int iMode, int iPreset, const std::string& iValue) {
  // A transaction that could not start must not let its writes through one by one.
  if (!_write || InFailedTransaction()) return false;
  // Begin has raised the depth even when it answers false, so End must still be called to lower
  // it.
  if (!Begin()) return End(false);
  sqlite3_reset(_write);
  sqlite3_bind_text(_write, 1, iKind, -1, SQLITE_STATIC);
  sqlite3_bind_int(_write, 2, iMode);
  sqlite3_bind_int(_write, 3, iPreset);
  sqlite3_bind_text(_write, 4, iValue.data(), static_cast<int>(iValue.size()), SQLITE_STATIC);
  const bool written = sqlite3_step(_write) == SQLITE_DONE;
  if (!written) Fail("quality repository write failed", LastError());
  sqlite3_reset(_write);
  // End stands first so that it runs after a failed write as well. Inside an outer transaction,
  // true means only that the row is written so far, not that it is committed.
  return End(written) && written;
}

bool VisQualityRepositoryStore::Begin(bool iToldByCaller) {
  if (!_db) return false;
  // The depth rises before the start is tried, so a Begin that fails here still needs its End.
  if (_depth++ > 0) return true;
  _failed = false;
  _toldByCaller = iToldByCaller;
  // Cleared only as a new outermost transaction starts, so the reason stays readable after the End
  // that failed.
  _problem.clear();
  std::string problem;
  if (RunWithRetries(_begin, problem)) return true;
  Fail("quality repository transaction cannot start", problem);
  _failed = true;
  return false;
}

void VisQualityRepositoryStore::RefuseTransaction(const std::string& iProblem) {
  if (_depth == 0) return;
  // The first reason is kept, as later failures are often only its consequences.
  if (_problem.empty()) _problem = iProblem;
  _failed = true;
}

void VisQualityRepositoryStore::Fail(const std::string& iWhat, const std::string& iProblem) {
  const std::string text = iWhat + ": " + iProblem;
  if (_problem.empty()) _problem = text;
  // A full disk fails every write of a session: told once, until a commit goes through again.
  if (_toldByCaller || text == _lastReported) return;
  _lastReported = text;
  Report(text);
}

bool VisQualityRepositoryStore::End(bool iCommit) {
  if (_depth == 0) return false;
  // Failure sticks: after Begin, Begin, End(false), the outer End(true) still rolls back and
  // answers false.
  _failed = _failed || !iCommit;
  if (--_depth > 0) return !_failed && iCommit;
  std::string problem;
  if (_failed) {
    // The result is not looked at: when BEGIN itself failed there is no transaction and the
    // roll-back merely answers an error.
    Run(_rollback, problem);
    return false;
  }
  if (RunWithRetries(_commit, problem)) {
    // A success ends the silence, so the same failure is reported again if it returns.
    _lastReported.clear();
    return true;
  }
  Fail("quality repository commit failed, nothing of it is stored", problem);
  // A COMMIT refused by a lock leaves the transaction open; without this the next BEGIN would
  // fail.
  Run(_rollback, problem);
  return false;
}
