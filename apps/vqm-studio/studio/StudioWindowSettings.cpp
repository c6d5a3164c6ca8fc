/*
 * Keeps window positions in an INI file and puts windows back where they fit the screens of the
 * present run. The save and restore methods do nothing without a settings object, so callers need
 * not ask first. Both restores end in KeepOnScreen, because the screen a window was saved on may
 * be gone or smaller by now.
 */
#include "StudioWindowSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <algorithm>
#include <optional>

#include "visquality/VisQualityRepository.h"

namespace {
// Compares the overlap of the frame with each screen's free area. On a tie the screen listed first
// stays, and with no overlap the primary screen is taken.
QScreen* ScreenOf(const QRect& iFrame) {
  QScreen* best = nullptr;
  int bestArea = 0;
  for (QScreen* screen : QGuiApplication::screens()) {
    const QRect common = screen->availableGeometry() & iFrame;
    const int area = common.isEmpty() ? 0 : common.width() * common.height();
    if (area > bestArea) best = screen, bestArea = area;
  }
  return best ? best : QGuiApplication::primaryScreen();
}

QString PanelKey(const QString& iViewer) { return "panels/" + iViewer; }
}  // namespace

StudioWindowSettings::StudioWindowSettings(const QString& iFile) {
  if (!iFile.isEmpty()) _settings = std::make_unique<QSettings>(iFile, QSettings::IniFormat);
}

StudioWindowSettings::~StudioWindowSettings() = default;

QString StudioWindowSettings::DefaultFile() {
  // The back-end's settings file is <configuration folder>/<its folder>/quality.sqlite; no path
  // means the back-end found no configuration folder.
  const std::optional<std::string> path = VisQualityRepository::DefaultPath();
  if (!path) return QString();
  const QFileInfo repository(QString::fromStdString(*path));
  // With /cfg/a/quality.sqlite this is /cfg/a/.., and cleanPath below turns the joined name into
  // /cfg/Organization/Application.conf. The application's names must be set before this is called.
  const QDir folder = repository.dir().filePath("..");
  return QDir::cleanPath(
      folder.filePath(QCoreApplication::organizationName() + "/" + QCoreApplication::applicationName() + ".conf"));
}

void StudioWindowSettings::SaveWindow(const QMainWindow& iWindow) {
  if (!_settings) return;
  _settings->setValue("window/geometry", iWindow.saveGeometry());
  _settings->setValue("window/state", iWindow.saveState());
  _settings->sync();
}

bool StudioWindowSettings::RestoreWindow(QMainWindow& iWindow) const {
  // With nothing stored, the empty array makes restoreGeometry fail, so the dock layout is not
  // touched either. A dock layout that fails to restore does not change the result.
  if (!_settings || !iWindow.restoreGeometry(_settings->value("window/geometry").toByteArray())) return false;
  iWindow.restoreState(_settings->value("window/state").toByteArray());
  KeepOnScreen(iWindow);
  return true;
}

void StudioWindowSettings::SavePanel(const QString& iViewer, const QWidget& iPanel) {
  if (!_settings) return;
  _settings->setValue(PanelKey(iViewer), iPanel.pos());
  _settings->sync();
}

bool StudioWindowSettings::RestorePanel(const QString& iViewer, QWidget& iPanel) const {
  const QVariant position = _settings ? _settings->value(PanelKey(iViewer)) : QVariant();
  if (!position.isValid()) return false;
  iPanel.move(position.toPoint());
  KeepOnScreen(iPanel);
  return true;
}

QSize StudioWindowSettings::FittingSize(const QWidget& iWindow, const QSize& iPreferred) {
  const QRect frame = iWindow.frameGeometry();
  // The space the window's frame takes. A frame of 810 x 640 around a window of 800 x 600 leaves
  // 10 x 40, so a free area of 1920 x 1040 allows at most 1910 x 1000.
  const QSize margins = frame.size() - iWindow.size();
  const QRect area = ScreenOf(frame)->availableGeometry();
  return iPreferred.boundedTo(area.size() - margins);
}

void StudioWindowSettings::KeepOnScreen(QWidget& iWindow) {
  // Shrinks first, because the position below is worked out from the frame's new size.
  iWindow.resize(FittingSize(iWindow, iWindow.size()));
  const QRect frame = iWindow.frameGeometry();
  const QRect area = ScreenOf(frame)->availableGeometry();
  // QRect's right() is left + width - 1, hence the + 1. On an area from 0 to 1919, a frame 800
  // wide at 1500 moves to 1120. The outer max lets the left edge win if the frame is still too
  // wide; the next line does the same for the top.
  const int x = std::max(area.left(), std::min(frame.x(), area.right() + 1 - frame.width()));
  const int y = std::max(area.top(), std::min(frame.y(), area.bottom() + 1 - frame.height()));
  if (x != frame.x() || y != frame.y()) iWindow.move(x, y);
}
