/*
 * Loads a chosen catalogue and then opens the repository anew, so that a test starts from known
 * presets instead of what an earlier test saved.
 */
#pragma once
// Paths and set-up shared by the back-end tests.
#include <string>

#include "support/TestFixtures.h"
#include "visquality/VisQualityBackEnd.h"
#include "visquality/VisQualityRepository.h"

inline void UseCatalogAndFreshRepository(const std::string& catalog) {
  VisQualityBackEnd::LoadCatalog(catalog);
  VisQualityRepository::Open(":memory:");
}

inline std::string DefaultCatalog() { return VisQualityBackEnd::FindDefaultCatalogPath(); }
inline std::string SmallCatalog() { return TestFixturePath("catalog/small-quality.json"); }
