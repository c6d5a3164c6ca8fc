#pragma once
// The process-wide quality back-end: which catalogue is in force. The first use loads, when
// no host loaded one before: $VQM_CATALOG, else catalog/default-quality.json in the first
// entry of $VQM_RESOURCE_PATH (':'-separated) that holds it, else in the built-in resource
// directory.
#include <string>

#include "visquality/VisQualityCatalog.h"

class VisQualityBackEnd {
 public:
  // Loads now and puts the catalogue in force; a faulty one is reported (what and where) and
  // the catalogue in force stays; with none in force yet, an empty one is, rather than the
  // default, so that a host's choice is never silently replaced. A catalogue put out of force
  // stays loaded: widgets read the entries of the one they were made from.
  static bool LoadCatalog(const std::string& iPath);
  static const VisQualityCatalog& GetCatalog();
  // A copy of the name for as long as the process runs, one for all the widgets of that name.
  static const KORUnicodeString& KeepName(const KORUnicodeString& iName);
  // An entry of that name alone (no type, no range, independent), kept as long as the process
  // runs: what a parameter widget reads when no catalogue holds its parameter.
  static const VisQualityCatalog::Parameter& StandIn(const KORUnicodeString& iName);
  // The path the first use loads.
  static std::string FindDefaultCatalogPath();
  // The path of the catalogue in force, empty for none.
  static const std::string& GetCatalogPath();
};
