#pragma once
// The measurement table of the repository file: one row per device, scene, render mode and
// preset. Its statements are made per call: measurements are written and read once in a while.
#include <string>

#include "visquality/VisQualityMeasurements.h"

struct sqlite3;

class VisQualityMeasurementTable {
 public:
  // Creates the table in a file that lacks it.
  static const char* const kCreateSql;

  // Replaces the key's rows; the caller holds the transaction.
  static bool Replace(sqlite3* iDb, const VisQualityMeasurementKey& iKey, const VisQualityMeasured& iMeasured,
                      std::string& oProblem);
  // False, with oProblem, when the table cannot be read; oMeasured's table is empty when the key
  // has no rows.
  static bool Read(sqlite3* iDb, const VisQualityMeasurementKey& iKey, VisQualityMeasured& oMeasured,
                   std::string& oProblem);
};
