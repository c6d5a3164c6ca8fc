#pragma once
// Preset files from the studio's menus: an export, and an import that first says what it would
// add. Both run as the host commands a script writes (`presets export FILE`,
// `presets import FILE`), so a capture made in the studio replays them. The import goes ahead
// only while the file holds the very bytes that were summarised, so what is imported is what
// the user saw.
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <string>

class StudioSession;

class StudioPresetFiles {
  Q_DECLARE_TR_FUNCTIONS(StudioPresetFiles)

 public:
  explicit StudioPresetFiles(StudioSession& iSession) : _session(iSession) {}

  struct Preview {
    bool importable = false;
    // One line per preset the import adds or replaces, then what becomes of the overrides.
    QStringList lines;
    // Why nothing would be imported.
    QString refusal;
    // The file summarised and the bytes it held then.
    QString path;
    std::string text;
  };
  // What importing the file would do now, writing nothing.
  static Preview PreviewImport(const QString& iPath);
  // Where imported presets show, and when.
  static QString Notice();

  // False when the session refused; its failure says why.
  bool Export(const QString& iPath);
  // Imports the summarised file; false, with the session's failure, when the session refused
  // or the file no longer holds what was summarised.
  bool Import(const Preview& iPreview);

 private:
  StudioSession& _session;
};
