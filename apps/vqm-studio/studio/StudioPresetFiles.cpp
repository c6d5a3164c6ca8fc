/*
 * Summarises a preset file before it is imported, then runs the import or export as a session
 * command. PreviewImport reads and plans without carrying the plan out, and keeps the text it read
 * in the Preview. Import needs that Preview: it reads the file again and goes on only if the text
 * is still the same. Failures to read or plan end up in the preview's refusal, and a changed file
 * is reported through the session.
 */
#include "StudioPresetFiles.h"

#include <QObject>
#include <algorithm>

#include "StudioSession.h"
#include "kor/KORInputFile.h"
#include "visquality/VisQualityPresetFile.h"
#include "visquality/VisQualityPresetFileReader.h"
#include "visquality/VisQualityPresetImporter.h"
#include "visquality/VisQualityRepository.h"

namespace {
// Whether a user preset other than the one placed, kept or imported, would show the same name.
bool NameTaken(const VisQualityPresetImporter::Placement& iPlacement, const VisQualityPresetImporter::Result& iResult) {
  // Relies on the user preset identifiers being consecutive from User1 to User10. Only active
  // presets count, and names are looked up in StaticMode alone.
  for (int id = VisQuality::User1; id <= VisQuality::User10; ++id) {
    const auto user = static_cast<VisQuality::PresetID>(id);
    if (user != iPlacement.id && VisQualityRepository::GetIsActive(user, VisQuality::StaticMode) &&
        VisQualityRepository::GetPresetName(user, VisQuality::StaticMode) == iPlacement.name)
      return true;
  }
  // The file can also clash with itself: two of its user presets placed under different
  // identifiers but with one name each report the other.
  return std::any_of(iResult.presets.begin(), iResult.presets.end(), [&](const auto& iOther) {
    return iOther.kind == VisQualityPresetFile::UserPreset && iOther.id != iPlacement.id &&
           iOther.name == iPlacement.name;
  });
}
}  // namespace

StudioPresetFiles::Preview StudioPresetFiles::PreviewImport(const QString& iPath) {
  Preview preview;
  preview.path = iPath;
  VisQualityPresetFile file;
  VisQualityPresetImporter::Result result;
  std::string error;
  // The plan is made only once the file has been read; whichever step fails leaves its reason in
  // error, and importable keeps its initial value.
  if (!VisQualityPresetFileReader::ReadFile(iPath.toStdString(), file, error, &preview.text) ||
      !VisQualityPresetImporter::Plan(file, {}, result, error)) {
    preview.refusal = QString::fromStdString(error);
    return preview;
  }
  preview.importable = true;
  for (const VisQualityPresetImporter::Placement& placement : result.presets) {
    preview.lines << tr("Adds the %1").arg(QString::fromStdString(VisQualityPresetImporter::Describe(placement)));
    if (placement.kind == VisQualityPresetFile::UserPreset && NameTaken(placement, result))
      preview.lines << tr("Another user preset is named \"%1\": the options will ask you to rename one")
                           .arg(QString::fromStdString(placement.name.str()));
  }
  // Any other outcome for the overrides adds no line. The file's overrides are read only when the
  // plan says they are written.
  if (result.overrides == VisQualityPresetImporter::OverridesWritten)
    preview.lines << tr("Sets the overrides of %1 parameters").arg(file.overrides->names.Size());
  else if (result.overrides == VisQualityPresetImporter::OverridesLeftOut)
    preview.lines << tr("Leaves the file's overrides out: overrides are in force");
  return preview;
}

QString StudioPresetFiles::Notice() {
  return tr(
      "The settings page shows the imported user presets the next time it opens. The panels' combos show the "
      "imported presets after the next start of VQM Studio.");
}

// Returns whether the session's command succeeded; Word turns the path into one argument of that
// command.
bool StudioPresetFiles::Export(const QString& iPath) {
  return _session.Run("presets export " + StudioSession::Word(iPath));
}

bool StudioPresetFiles::Import(const Preview& iPreview) {
  std::string text, error;
  // The same size limit applies as a file that cannot be read, is too large or differs from the
  // summarised text is refused before any command runs, so the user imports what the summary
  // described.
  if (!KORInputFile::Read(iPreview.path.toStdString(), {VisQualityPresetFileReader::MaxFileBytes}, text, error) ||
      text != iPreview.text) {
    emit _session.Failure(
        QObject::tr("error: nothing imported: %1 changed since it was summarised; import it again to see what it holds")
            .arg(iPreview.path));
    return false;
  }
  return _session.Run("presets import " + StudioSession::Word(iPreview.path));
}
