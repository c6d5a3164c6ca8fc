/*
 * Holds the quality catalogue in force for the whole process and finds its file. GetCatalog loads
 * it on first use from the path FindDefaultCatalogPath picks, and LoadCatalog can replace it
 * later. KeepName and StandIn hand out references that stay valid as their containers grow.
 */
#include "visquality/VisQualityBackEnd.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "kor/KORFailureReport.h"
#include "kor/KORGetEnv.h"
#include "kor/KORResourcePath.h"
#include "visquality/VisQualityCatalog.h"
#include "visquality/VisQualityCatalogLoader.h"

#ifndef VQM_DEFAULT_RESOURCE_DIR
#define VQM_DEFAULT_RESOURCE_DIR "resources"
#endif

namespace {

struct BackEndState {
  std::shared_ptr<const VisQualityCatalog> catalog;
  // Replaced catalogues are kept alive here, because callers may still hold references or pointers
  // into them.
  std::vector<std::shared_ptr<const VisQualityCatalog>> outOfForce;
  std::string path;
};

BackEndState& State() {
  static BackEndState state;
  return state;
}

constexpr const char* kCatalogFile = "catalog/default-quality.json";

}  // namespace

bool VisQualityBackEnd::LoadCatalog(const std::string& iPath) {
  BackEndState& state = State();
  std::string error;
  auto catalog = VisQualityCatalogLoader::LoadFile(iPath, error);
  if (!catalog) {
    KORReportFailure(("quality catalogue rejected: " + error).c_str(), __FILE__, __LINE__);
    // A rejected file leaves the previous catalogue and path in force. With none yet, an empty
    // catalogue is installed, so GetCatalog can dereference it and does not retry the load at each
    // call.
    if (!state.catalog) state.catalog = std::make_shared<VisQualityCatalog>();
    return false;
  }
  if (state.catalog) state.outOfForce.push_back(std::move(state.catalog));
  state.catalog = std::move(catalog);
  state.path = iPath;
  return true;
}

const VisQualityCatalog& VisQualityBackEnd::GetCatalog() {
  BackEndState& state = State();
  if (!state.catalog) LoadCatalog(FindDefaultCatalogPath());
  return *state.catalog;
}

std::string VisQualityBackEnd::FindDefaultCatalogPath() {
  const char* catalog = KORGetEnv("VQM_CATALOG");
  if (catalog && *catalog) return catalog;
  if (const char* resources = KORGetEnv("VQM_RESOURCE_PATH")) {
    const std::string list = resources;
    std::size_t start = 0;
    while (start <= list.size()) {
      std::size_t end = list.find(':', start);
      if (end == std::string::npos) end = list.size();
      const std::filesystem::path candidate = std::filesystem::path(list.substr(start, end - start)) / kCatalogFile;
      // An empty entry is skipped, as it would otherwise name a path relative to the working
      // directory: "a::b" tries only a and b.
      if (end > start && KORResourcePath::IsResourceFile(candidate.string())) return candidate.string();
      start = end + 1;
    }
  }
  return (std::filesystem::path(VQM_DEFAULT_RESOURCE_DIR) / kCatalogFile).string();
}

const KORUnicodeString& VisQualityBackEnd::KeepName(const KORUnicodeString& iName) {
  static std::set<KORUnicodeString> names;
  // Set nodes never move, so the reference holds as names are added; a repeated name returns the
  // stored one.
  return *names.insert(iName).first;
}

const VisQualityCatalog::Parameter& VisQualityBackEnd::StandIn(const KORUnicodeString& iName) {
  static std::map<KORUnicodeString, VisQualityCatalog::Parameter> standIns;
  const auto [found, added] = standIns.try_emplace(iName);
  // Only a new entry needs its name; its other fields keep their defaults.
  if (added) found->second.name = iName;
  return found->second;
}

const std::string& VisQualityBackEnd::GetCatalogPath() { return State().path; }
