#pragma once
// What a person sees of the studio: the main window with the windows shown beside it (quality
// panels, dialogs, the options dialog) at their places, on a plain desktop.
#include <QImage>
#include <QString>

class QWidget;

class StudioScreenshot {
 public:
  static QImage Take(QWidget* iMainWindow);
  // Whole or not at all, and only at iFile itself (KOROutputFile); the image format follows the
  // suffix (PNG without one). False, with oError, when it cannot be written.
  static bool Save(QWidget* iMainWindow, const QString& iFile, QString* oError = nullptr);
  // Lets pending layouts and paints happen, so that a picture shows the latest state.
  static void Settle();
};
