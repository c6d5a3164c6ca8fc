/*
 * Keeps two word lists in an INI file, each read afresh when asked and rewritten only when a new
 * word joins.
 */
#include "StudioPresetChoices.h"

#include <QSettings>
#include <QStringList>

namespace {
constexpr const char* kPicked = "quality/pickedModes";
constexpr const char* kSeen = "quality/recommendedOnDevices";

// The temporary QSettings lasts for one statement, so no state is held between calls; a missing
// key gives an empty list.
QStringList Read(const QString& iFile, const char* iKey) {
  return iFile.isEmpty() ? QStringList() : QSettings(iFile, QSettings::IniFormat).value(iKey).toStringList();
}

// A word already listed is not written again, so marking a mode or device twice is harmless.
void Add(const QString& iFile, const char* iKey, const QString& iWord) {
  QStringList words = Read(iFile, iKey);
  if (iFile.isEmpty() || words.contains(iWord)) return;
  words << iWord;
  QSettings(iFile, QSettings::IniFormat).setValue(iKey, words);
}
}  // namespace

StudioPresetChoices::StudioPresetChoices(QString iFile) : _file(std::move(iFile)) {}

std::set<VisQuality::RenderMode> StudioPresetChoices::Picked() const {
  std::set<VisQuality::RenderMode> modes;
  for (const QString& word : Read(_file, kPicked)) {
    bool number = false;
    const int mode = word.toInt(&number);
    // Words that are not numbers, or not real modes, are skipped, so a hand-edited file cannot
    // yield an invalid enum value.
    if (number && VisQuality::IsRenderMode(mode) && mode != VisQuality::NoMode)
      modes.insert(static_cast<VisQuality::RenderMode>(mode));
  }
  return modes;
}

void StudioPresetChoices::MarkPicked(VisQuality::RenderMode iMode) { Add(_file, kPicked, QString::number(iMode)); }

bool StudioPresetChoices::Seen(const QString& iDevice) const { return Read(_file, kSeen).contains(iDevice); }

void StudioPresetChoices::MarkSeen(const QString& iDevice) { Add(_file, kSeen, iDevice); }
