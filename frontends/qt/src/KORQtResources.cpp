/*
 * Turns an icon file name into a QIcon; the name as given wins over the same name under icons/.
 */
#include "KORQtResources.h"

#include "kor/KORResourcePath.h"

QIcon KORQtResources::Icon(const std::string& iFileName) {
  if (iFileName.empty()) return QIcon();
  std::string path = KORResourcePath::Find(iFileName);
  if (path.empty()) path = KORResourcePath::Find("icons/" + iFileName);
  return path.empty() ? QIcon() : QIcon(QString::fromStdString(path));
}
