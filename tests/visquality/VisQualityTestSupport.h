#pragma once
// Paths and set-up shared by the back-end tests.
#include <string>

#include "kor/KORGetEnv.h"
#include "visquality/VisQualityBackEnd.h"
#include "visquality/VisQualityRepository.h"

// The first entry of the resource path is the test fixtures folder.
inline std::string FixturePath(const std::string& relative) {
  const std::string list = KORGetEnv("VQM_RESOURCE_PATH") ? KORGetEnv("VQM_RESOURCE_PATH") : "";
  return list.substr(0, list.find(':')) + "/" + relative;
}

inline void UseCatalogAndFreshRepository(const std::string& catalog) {
  VisQualityBackEnd::LoadCatalog(catalog);
  VisQualityRepository::Open(":memory:");
}

inline std::string DefaultCatalog() { return VisQualityBackEnd::FindDefaultCatalogPath(); }
inline std::string SmallCatalog() { return FixturePath("catalog/small-quality.json"); }
