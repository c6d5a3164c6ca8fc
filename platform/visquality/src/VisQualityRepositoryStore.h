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
  // A session without a file to keep its settings in: iReason says why.
  void OpenInMemory(const std::string& iReason);
  bool IsOpen() const { return _db != nullptr; }
  const std::string& GetPath() const { return _path; }
  // Empty while writes reach the file asked for (or the ":memory:" asked for); otherwise why
  // the session keeps its settings in memory only.
  const std::string& GetInMemoryReason() const { return _inMemoryReason; }
  // For the measurement table, which keeps its own statements.
  sqlite3* GetDatabase() const { return _db; }

  std::optional<std::string> Read(const char* iKind, int iMode, int iPreset);
  // Joins the open transaction, else runs in one of its own.
  bool Write(const char* iKind, int iMode, int iPreset, const std::string& iValue);

  // Transactions nest; only the outermost pair reaches SQLite. Any failure inside makes the
  // outermost End roll everything back. The outermost Begin decides whether failures are
  // reported here or, iToldByCaller, only kept in GetProblem for the caller to tell.
  bool Begin(bool iToldByCaller = false);
  // Ends one level; false when this level or an inner one failed.
  bool End(bool iCommit);
  bool InTransaction() const { return _depth > 0; }
  // Makes the open transaction end in a roll-back.
  void FailTransaction() { _failed = _failed || _depth > 0; }
  // Makes the open transaction end in a roll-back, for the reason given.
  void RefuseTransaction(const std::string& iProblem);
  // Inside a transaction bound to roll back, where every write answers failure.
  bool InFailedTransaction() const { return _depth > 0 && _failed; }
  // Why the last transaction failed, empty when it did not or no reason is known.
  const std::string& GetProblem() const { return _problem; }

 private:
  struct Row {
    std::string kind;
    int mode;
    int preset;
    std::string value;
  };

  // On failure oProblem says why and oRows holds what could be read back.
  bool OpenFile(const std::string& iPath, std::string& oProblem, std::vector<Row>& oRows);
  // An empty session holding iRows.
  void StartInMemory(const std::vector<Row>& iRows);
  bool SetWriteAheadJournal(std::string& oProblem);
  bool ReadSchema(int& oSchema, std::string& oProblem);
  bool CreateSchema(std::string& oProblem);
  bool QuickCheck(std::string& oProblem);
  // Reads every row it can; oProblem tells of those it cannot.
  static void Salvage(sqlite3* iDb, std::vector<Row>& oRows, std::string& oProblem);
  // For a file the first connection could not read at all (a read-only folder): its rows as
  // last written into the file itself.
  static void SalvageImmutable(const std::string& iPath, std::vector<Row>& oRows, std::string& oProblem);
  bool Execute(const char* iSql, std::string& oProblem);
  // Steps a statement of the connection to its end and makes it ready again; answers the step's code.
  int Run(sqlite3_stmt* iStatement, std::string& oProblem);
  // Retries a statement the busy timeout did not let through.
  bool RunWithRetries(sqlite3_stmt* iStatement, std::string& oProblem);
  // Reports iWhat and iProblem, or keeps them for a caller that tells failures itself; the same
  // failure again before a commit goes through is not reported twice.
  void Fail(const std::string& iWhat, const std::string& iProblem);
  // The statements of the connection are prepared once, and finalized as it closes: parsing
  // them again cost each write more than its storing.
  bool PrepareTransactions(std::string& oProblem);
  bool Prepare(std::string& oProblem);
  void Close();
  std::string LastError() const;

  sqlite3* _db = nullptr;
  sqlite3_stmt* _read = nullptr;
  sqlite3_stmt* _write = nullptr;
  sqlite3_stmt* _begin = nullptr;
  sqlite3_stmt* _commit = nullptr;
  sqlite3_stmt* _rollback = nullptr;
  std::string _path;
  std::string _inMemoryReason;
  int _depth = 0;
  bool _failed = false;
  bool _toldByCaller = false;
  std::string _problem;
  std::string _lastReported;
};
