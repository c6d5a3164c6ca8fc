#pragma once
// Preset files from the studio's menus: an export, and an import that first says what it would
// add. Both run as the host commands a script writes (`presets export FILE`,
// `presets import FILE`), so a capture made in the studio replays them.
#include <QString>
#include <QStringList>

class StudioSession;

class StudioPresetFiles {
 public:
  explicit StudioPresetFiles(StudioSession& iSession) : _session(iSession) {}

  struct Preview {
    bool importable = false;
    // One line per preset the import adds or replaces, then what becomes of the overrides.
    QStringList lines;
    // Why nothing would be imported.
    QString refusal;
  };
  // What importing the file would do now, writing nothing.
  static Preview PreviewImport(const QString& iPath);
  // Where imported presets show, and when.
  static QString Notice();

  // False when the session refused; its failure says why.
  bool Export(const QString& iPath);
  bool Import(const QString& iPath);

 private:
  StudioSession& _session;
};
