#pragma once
// SQLite storage of the repository: one row per setting, keyed by kind, render mode and preset.
// Several processes share one file (WAL journal; a writer waits for another's transaction).
// A file that cannot serve (damaged, read-only, held exclusively by another program, of a newer
// schema, not a repository) is reported and never written; the session then keeps its settings
// in memory, starting from the rows of the file that read back sound.
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class VisQualityRepositoryStore {
 public:
  // How long a statement waits for another connection's lock before it gives up.
  static constexpr int kBusyTimeoutMs = 5000;
  // Tries of a transaction's start and commit that the busy timeout did not let through.
  static constexpr int kTransactionAttempts = 3;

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
  // Inside a transaction bound to roll back, where every write answers failure.
  bool InFailedTransaction() const { return _depth > 0 && _failed; }

 private:
  struct Row {
    std::string kind;
    int mode;
    int preset;
    std::string value;
  };

  // On failure oProblem says why and oRows holds what could be read back.
  bool OpenFile(const std::string& iPath, std::string& oProblem, std::vector<Row>& oRows);
  bool ReadSchema(int& oSchema, std::string& oProblem);
  bool CreateSchema(std::string& oProblem);
  bool QuickCheck(std::string& oProblem);
  // Reads every row it can; oProblem tells of those it cannot.
  static void Salvage(sqlite3* iDb, std::vector<Row>& oRows, std::string& oProblem);
  // For a file the first connection could not read at all (a read-only folder): its rows as
  // last written into the file itself.
  static void SalvageImmutable(const std::string& iPath, std::vector<Row>& oRows, std::string& oProblem);
  bool Execute(const char* iSql, std::string& oProblem);
  // Retries a statement the busy timeout did not let through.
  bool ExecuteWithRetries(const char* iSql, std::string& oProblem);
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
