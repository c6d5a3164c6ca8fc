#pragma once
// Where the studio's windows were, kept between runs: the main window's geometry and dock layout
// and each viewer's panel position, in a QSettings file beside the user's quality settings, in the
// configuration folder the back-end uses. With no configuration folder nothing is read or written.
#include <QSize>
#include <QString>
#include <memory>

class QMainWindow;
class QSettings;
class QWidget;

class StudioWindowSettings {
 public:
  // No file: nothing is kept.
  explicit StudioWindowSettings(const QString& iFile = QString());
  ~StudioWindowSettings();
  StudioWindowSettings(const StudioWindowSettings&) = delete;
  StudioWindowSettings& operator=(const StudioWindowSettings&) = delete;

  // The application's file in the configuration folder, empty when there is no such folder.
  static QString DefaultFile();
  bool Keeps() const { return _settings != nullptr; }

  void SaveWindow(const QMainWindow& iWindow);
  // False when nothing was kept: the window stays as it is.
  bool RestoreWindow(QMainWindow& iWindow) const;
  void SavePanel(const QString& iViewer, const QWidget& iPanel);
  bool RestorePanel(const QString& iViewer, QWidget& iPanel) const;

  // The preferred size, bounded by the free area of the screen the window is on.
  static QSize FittingSize(const QWidget& iWindow, const QSize& iPreferred);
  // Moves (and if need be shrinks) a window so that it lies wholly on the screen it overlaps
  // most, or on the primary screen when it overlaps none.
  static void KeepOnScreen(QWidget& iWindow);

 private:
  std::unique_ptr<QSettings> _settings;
};
