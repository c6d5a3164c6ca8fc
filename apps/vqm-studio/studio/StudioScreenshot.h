#pragma once
// What a person sees of the studio: the main window with the windows shown beside it (quality
// panels, dialogs, the options dialog) at their places, on a plain desktop.
#include <QImage>
#include <QList>
#include <QString>

class QWidget;

class StudioScreenshot {
 public:
  static QImage Take(QWidget* iMainWindow);
  // The windows a picture shows, in the order they are drawn: the main window first, each
  // window after the one it belongs to.
  static QList<QWidget*> Windows(QWidget* iMainWindow);
  // Whole or not at all, and only at iFile itself (KOROutputFile); the image format follows the
  // suffix (PNG without one). False, with oError, when it cannot be written.
  static bool Save(QWidget* iMainWindow, const QString& iFile, QString* oError = nullptr);
  // Lets pending layouts and paints happen, so that a picture shows the latest state.
  static void Settle();
};
