#include "StudioScreenshot.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

QImage StudioScreenshot::Take(QWidget* iMainWindow) {
  Settle();
  QList<QWidget*> windows{iMainWindow};
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = widget->windowType();
    if (widget != iMainWindow && widget->isVisible() && type != Qt::Popup && type != Qt::ToolTip) windows << widget;
  }
  QRect area;
  for (QWidget* window : windows) area |= window->frameGeometry();
  const int margin = 16;
  area.adjust(-margin, -margin, margin, margin);
  QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(74, 84, 98));
  QPainter painter(&image);
  for (QWidget* window : windows) {
    const QPoint at = window->geometry().topLeft() - area.topLeft();
    // A thin frame stands for the window manager's.
    painter.fillRect(QRect(at - QPoint(1, 1), window->size() + QSize(2, 2)), QColor(40, 44, 52));
    painter.drawPixmap(at, window->grab());
  }
  return image;
}

bool StudioScreenshot::Save(QWidget* iMainWindow, const QString& iFile) { return Take(iMainWindow).save(iFile); }

void StudioScreenshot::Settle() {
  for (int i = 0; i < 3; ++i) {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
  }
}
