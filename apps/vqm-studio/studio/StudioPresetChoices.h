#pragma once
// What the first start's recommendation must know between runs, kept in the studio's settings
// file: the render modes whose preset the user ever chose, and the devices (renderer and driver)
// the recommendation was given on. With no file nothing is read or kept.
#include <QString>
#include <set>

#include "visquality/VisQuality.h"

class StudioPresetChoices {
 public:
  explicit StudioPresetChoices(QString iFile);

  bool Keeps() const { return !_file.isEmpty(); }
  std::set<VisQuality::RenderMode> Picked() const;
  void MarkPicked(VisQuality::RenderMode iMode);
  bool Seen(const QString& iDevice) const;
  void MarkSeen(const QString& iDevice);

 private:
  QString _file;
};
