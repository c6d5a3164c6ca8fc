#pragma once
// Images of the toolkit's resource path, as Qt icons.
#include <QIcon>
#include <string>

class KORQtResources {
 public:
  // Found as given or under icons/; a null icon when the file is nowhere on the path.
  static QIcon Icon(const std::string& iFileName);
};
