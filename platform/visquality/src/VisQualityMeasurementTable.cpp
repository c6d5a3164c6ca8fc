/*
 * Swaps one key's measurement rows for a new set and reads them back through SQLite. Both
 * directions use a KeyStatement, which binds the key to the first three parameters and finalizes
 * the statement however the call returns. Replace deletes before it inserts and stops at the first
 * failing step, so only the caller's transaction can undo a half-written key. Read walks the rows
 * and turns them back into costs by render mode and preset.
 */
#include "VisQualityMeasurementTable.h"

#include <sqlite3.h>

namespace {

// A statement with the key bound as ?1 to ?3, finalized when it goes.
class KeyStatement {
 public:
  // A failed prepare leaves the statement null and is not reported here: Get then returns null and
  // Step fails with the message.
  KeyStatement(sqlite3* iDb, const char* iSql, const VisQualityMeasurementKey& iKey) : _db(iDb) {
    if (sqlite3_prepare_v2(iDb, iSql, -1, &_statement, nullptr) != SQLITE_OK) return;
    Bind(1, iKey.renderer);
    Bind(2, iKey.driver);
    Bind(3, iKey.scene);
  }
  KeyStatement(const KeyStatement&) = delete;
  KeyStatement& operator=(const KeyStatement&) = delete;
  ~KeyStatement() { sqlite3_finalize(_statement); }

  sqlite3_stmt* Get() const { return _statement; }
  // SQLITE_TRANSIENT has SQLite copy the text, so iText may be gone by the time the statement is
  // stepped.
  void Bind(int iIndex, const std::string& iText) {
    sqlite3_bind_text(_statement, iIndex, iText.data(), static_cast<int>(iText.size()), SQLITE_TRANSIENT);
  }
  // False, with oProblem, when the statement could not be made or its step failed.
  bool Step(int iWanted, std::string& oProblem) {
    // With no statement nothing is stepped, and the message read below is the one the failed
    // prepare left on the connection.
    if (_statement && sqlite3_step(_statement) == iWanted) return true;
    oProblem = sqlite3_errmsg(_db);
    return false;
  }

 private:
  sqlite3* _db;
  sqlite3_stmt* _statement = nullptr;
};

// SQLite gives a null pointer for an SQL NULL, from which a std::string must not be built; it
// becomes empty text.
std::string Column(sqlite3_stmt* iStatement, int iColumn) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(iStatement, iColumn));
  return text ? text : "";
}

}  // namespace

// WITHOUT ROWID keeps the rows in primary key order, so those of one device and scene lie together
// and are found by the key's first three columns.
const char* const VisQualityMeasurementTable::kCreateSql =
    "CREATE TABLE measurement(renderer TEXT NOT NULL, driver TEXT NOT NULL, scene TEXT NOT NULL,"
    " mode INTEGER NOT NULL, preset INTEGER NOT NULL, frame_ms REAL NOT NULL, video_mib REAL NOT NULL,"
    " measured TEXT NOT NULL, PRIMARY KEY(renderer, driver, scene, mode, preset)) WITHOUT ROWID";

bool VisQualityMeasurementTable::Replace(sqlite3* iDb, const VisQualityMeasurementKey& iKey,
                                         const VisQualityMeasured& iMeasured, std::string& oProblem) {
  KeyStatement clear(iDb, "DELETE FROM measurement WHERE renderer = ?1 AND driver = ?2 AND scene = ?3", iKey);
  // A DELETE that matches no row also ends in SQLITE_DONE, so a key stored for the first time
  // passes.
  if (!clear.Step(SQLITE_DONE, oProblem)) return false;
  KeyStatement insert(iDb,
                      "INSERT INTO measurement(renderer, driver, scene, mode, preset, frame_ms, video_mib, measured)"
                      " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
                      iKey);
  // Bindings outlast sqlite3_reset, so the key and the date are bound once and only parameters 4
  // to 7 change from row to row.
  insert.Bind(8, iMeasured.date);
  for (VisQuality::RenderMode mode : iMeasured.table.GetModes()) {
    for (const auto& [id, cost] : iMeasured.table.Get(mode)) {
      sqlite3_bind_int(insert.Get(), 4, mode);
      sqlite3_bind_int(insert.Get(), 5, id);
      sqlite3_bind_double(insert.Get(), 6, cost.frameMs);
      sqlite3_bind_double(insert.Get(), 7, cost.videoMiB);
      if (!insert.Step(SQLITE_DONE, oProblem)) return false;
      // SQLite refuses new bindings on a statement that was stepped and not reset.
      sqlite3_reset(insert.Get());
    }
  }
  return true;
}

// Adds the rows to oMeasured without clearing it first, so the caller hands in a fresh one.
bool VisQualityMeasurementTable::Read(sqlite3* iDb, const VisQualityMeasurementKey& iKey, VisQualityMeasured& oMeasured,
                                      std::string& oProblem) {
  KeyStatement select(iDb,
                      "SELECT mode, preset, frame_ms, video_mib, measured FROM measurement"
                      " WHERE renderer = ?1 AND driver = ?2 AND scene = ?3",
                      iKey);
  // Without a statement Step runs nothing; it is called only to fetch the prepare's error and
  // return false.
  if (!select.Get()) return select.Step(SQLITE_ROW, oProblem);
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(select.Get())) == SQLITE_ROW) {
    const int mode = sqlite3_column_int(select.Get(), 0);
    const int preset = sqlite3_column_int(select.Get(), 1);
    // A row no version of the repository writes is left out rather than guessed at.
    if (!VisQuality::IsRenderMode(mode) || !VisQuality::IsPresetID(preset)) continue;
    oMeasured.table.Set(static_cast<VisQuality::RenderMode>(mode), static_cast<VisQuality::PresetID>(preset),
                        {sqlite3_column_double(select.Get(), 2), sqlite3_column_double(select.Get(), 3)});
    // Replace gives all rows of a key the same date, so it does not matter that the last row read
    // sets it.
    oMeasured.date = Column(select.Get(), 4);
  }
  // The loop also ends on an error; only SQLITE_DONE means that the rows were read to the end.
  if (step == SQLITE_DONE) return true;
  oProblem = sqlite3_errmsg(iDb);
  return false;
}
