/*
 * Composes one picture from the studio's separate windows and writes it to a file. Save calls
 * Take, which first calls Settle so that layouts and paints are up to date, then asks Windows for
 * the drawing order and grabs each window at its place on the screen. Windows later in that order
 * cover earlier ones.
 */
#include "StudioScreenshot.h"

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <string>

#include "kor/KOROutputFile.h"

#ifdef VQM_STUDIO_VIEWER3D
#include "viewer3d/Viewer3DView.h"
#endif

namespace {
// 0 for a window without a parent; a dialog owned by a panel owned by the main window has depth 2.
int OwnerDepth(const QWidget* iWindow) {
  int depth = 0;
  for (const QWidget* owner = iWindow->parentWidget(); owner; owner = owner->parentWidget()) ++depth;
  return depth;
}
}  // namespace

QList<QWidget*> StudioScreenshot::Windows(QWidget* iMainWindow) {
  QList<QWidget*> windows;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = widget->windowType();
    if (widget != iMainWindow && widget->isVisible() && type != Qt::Popup && type != Qt::ToolTip) windows << widget;
  }
  // As a window manager stacks them: a window above the one it belongs to (a dialog above its
  // panel), whatever order Qt lists them in.
  std::stable_sort(windows.begin(), windows.end(),
                   [](const QWidget* iA, const QWidget* iB) { return OwnerDepth(iA) < OwnerDepth(iB); });
  // Put in front after the sort, so it is drawn first whatever its depth, and is present even when
  // not visible.
  windows.prepend(iMainWindow);
  return windows;
}

QImage StudioScreenshot::Take(QWidget* iMainWindow) {
  Settle();
  const QList<QWidget*> windows = Windows(iMainWindow);
  // Each window gets a title bar, as a window manager draws one.
  const int titleHeight = 24, margin = 16;
  QRect area;
  // Makes room for the title bar and a one-pixel border: a 400 x 300 window at (100, 100) takes
  // 402 x 326 from (99, 75). With the margin, the area begins at (83, 59).
  for (QWidget* window : windows) area |= window->geometry().adjusted(-1, -titleHeight - 1, 1, 1);
  area.adjust(-margin, -margin, margin, margin);
  QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(74, 84, 98));
  QPainter painter(&image);
  for (QWidget* window : windows) {
    // Screen position to picture position; the window at (100, 100) in an area from (83, 59) lands
    // at (17, 41), and its bar starts at (16, 16).
    const QPoint at = window->geometry().topLeft() - area.topLeft();
    const QRect bar(at - QPoint(1, titleHeight + 1), QSize(window->width() + 2, titleHeight + 1));
    // Fills the bar and the whole frame behind the window; the grabbed picture then covers all but
    // the title and the border.
    painter.fillRect(bar.adjusted(0, 0, 0, window->height() + 1), QColor(40, 44, 52));
    painter.setPen(QColor(230, 232, 236));
    painter.drawText(bar.adjusted(10, 0, -10, 0), Qt::AlignVCenter | Qt::AlignLeft, window->windowTitle());
    painter.drawPixmap(at, window->grab());
  }
  return image;
}

bool StudioScreenshot::Save(QWidget* iMainWindow, const QString& iFile, QString* oError) {
  const QString suffix = QFileInfo(iFile).suffix().toLower();
  const QByteArray format = suffix.isEmpty() ? QByteArray("png") : suffix.toLatin1();
  // Encoded in memory first, so a format that cannot be written fails before the file is touched.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  std::string error;
  if (!Take(iMainWindow).save(&buffer, format.constData()))
    error = iFile.toStdString() + ": no image can be written in the format " + format.toStdString();
  else if (KOROutputFile::WriteWhole(iFile.toStdString(), std::string_view(bytes.constData(), bytes.size()), error))
    return true;
  // Both failures end here, with the text set above or the one left by WriteWhole.
  if (oError) *oError = QString::fromStdString(error);
  return false;
}

void StudioScreenshot::Settle() {
  // Handling one event can post others, as a layout asks for a paint, so one round may not be
  // enough.
  for (int i = 0; i < 3; ++i) {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
  }
#ifdef VQM_STUDIO_VIEWER3D
  // The 3D views' pictures once drawn and refined.
  QList<Viewer3DView*> views;
  // Searches all widgets, not just top-level ones, because a 3D view can sit inside another
  // window.
  for (QWidget* widget : QApplication::allWidgets())
    if (auto* view = qobject_cast<Viewer3DView*>(widget); view && view->isVisible()) views << view;
  if (!views.isEmpty()) Viewer3DView::WaitUntilIdle(views, 5000);
#endif
}
