#include "KORQtResources.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <map>
#include <unordered_map>
#include <utility>

#include "kor/KORResourcePath.h"

namespace {
struct StyleIcon {
  QPointer<QStyle> style;
  QIcon icon;
};

// The icons made so far; they go with the application, before Qt's image handling does.
struct IconCache {
  std::unordered_map<std::string, QIcon> files;
  std::map<std::pair<const QStyle*, QStyle::StandardPixmap>, StyleIcon> standard;
};

IconCache*& CacheSlot() {
  static IconCache* cache = nullptr;
  return cache;
}

IconCache& Cache() {
  IconCache*& cache = CacheSlot();
  if (!cache) {
    cache = new IconCache;
    qAddPostRoutine([] { delete std::exchange(CacheSlot(), nullptr); });
  }
  return *cache;
}
}  // namespace

QIcon KORQtResources::Icon(const std::string& iFileName) {
  if (iFileName.empty()) return QIcon();
  auto [known, added] = Cache().files.try_emplace(iFileName);
  if (!added) return known->second;
  std::string path = KORResourcePath::Find(iFileName);
  if (path.empty()) path = KORResourcePath::Find("icons/" + iFileName);
  if (!path.empty()) known->second = QIcon(QString::fromStdString(path));
  return known->second;
}

QIcon KORQtResources::StandardIcon(const QWidget* iWidget, QStyle::StandardPixmap iPixmap) {
  QStyle* style = iWidget->style();
  StyleIcon& made = Cache().standard[{style, iPixmap}];
  // Another style made at the address of a deleted one has icons of its own.
  if (made.style != style) made = StyleIcon{style, style->standardIcon(iPixmap)};
  return made.icon;
}
