#pragma once
// The tests' own files (catalogues, templates, message catalogs), wherever the test runs from.
#include <string>

// The path of a file of the test fixtures folder, e.g. "catalog/small-quality.json"; an absolute
// path stays as it is.
std::string TestFixturePath(const std::string& iRelative);
