#pragma once
// Images of the toolkit's resource path and of the style, as Qt icons, each made once per
// process (the path is read once; a style's icons are asked for again only from another style).
#include <QIcon>
#include <QStyle>
#include <string>

class QWidget;

class KORQtResources {
 public:
  // Found as given or under icons/; a null icon when the file is nowhere on the path.
  static QIcon Icon(const std::string& iFileName);
  // The standard icon of the widget's style.
  static QIcon StandardIcon(const QWidget* iWidget, QStyle::StandardPixmap iPixmap);
};
