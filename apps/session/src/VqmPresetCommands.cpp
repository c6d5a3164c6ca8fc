/*
 * Lists preset names and moves presets between the repository and files for the `presets` command.
 * The first word picks the path: `export` collects a selection into a VisQualityPresetFile and
 * writes it, `import` reads such a file and hands it to the importer, and other words are taken as
 * a render mode. Failures of either kind throw VqmCommandError with the reason, and the result
 * lines are printed only after the whole operation has succeeded.
 */
#include "VqmPresetCommands.h"

#include <ostream>

#include "VqmCommandError.h"
#include "VqmCommandTable.h"
#include "VqmScriptArgs.h"
#include "VqmScriptLexer.h"
#include "VqmSession.h"
#include "kor/KORMetaClass.h"
#include "kor/KORVidFraWindow.h"
#include "visquality/VisQualityPresetExporter.h"
#include "visquality/VisQualityPresetFile.h"
#include "visquality/VisQualityPresetFileReader.h"
#include "visquality/VisQualityPresetFileWriter.h"
#include "visquality/VisQualityPresetImporter.h"
#include "visquality/VisQualityTools.h"

namespace {
using Args = VqmCommandTable::Arguments;
using File = VisQualityPresetFile;

// A settings page's OK rewrites ids 8 to 17 from its rows, which would drop imported presets.
bool SettingsPageOpen() {
  // Null when no class of this name is known; then no window can match and the answer is false.
  const KORMetaClass* page = KORMetaClass::Find("VisQualityUserSettingCtl");
  for (KORVidWidget* widget : KORVidWidget::GetWindows()) {
    auto* window = KORCast<KORVidFraWindow>(widget);
    // Windows on their way out or without an applicative widget are passed over, as neither can
    // still be a page waiting for its OK.
    if (!window || window->IsDestructionRequested() || !window->GetApplicativeWidget()) continue;
    if (page && window->GetApplicativeWidget()->IsAKindOf(page)) return true;
  }
  return false;
}

void Names(VqmSession& session, const Args& args) {
  VqmScriptArgs::Need(args, 1, "presets MODE");
  const VisQuality::RenderMode mode = VqmScriptArgs::Mode(args[0]);
  for (int i = 0; i < VisQuality::PresetIDCount; ++i) {
    const VisQuality::PresetID id = VisQuality::AllPresetIDs[i];
    // Ids that have no preset in this mode are left out, so the list can be shorter than
    // PresetIDCount.
    if (VisQualityTools::FindPreset(id, mode, nullptr))
      session.Out() << "preset " << args[0] << " " << VisQuality::Convert(id).str() << " = "
                    << VqmScriptLexer::Quote(VisQualityTools::GetPresetDisplayName(id, mode).str()) << "\n";
  }
}

void Export(VqmSession& session, const Args& args) {
  if (args.empty()) throw VqmCommandError("usage: presets export FILE [all|user|saved|overrides|NAME...]");
  VisQualityPresetExporter::Selection selection;
  for (std::size_t i = 1; i < args.size(); ++i) {
    // `all` sets the whole selection anew, while the other words add to it, so they can be
    // combined: `user overrides` selects both. A word that is no keyword is taken as a preset's
    // name.
    if (args[i] == "all")
      selection = VisQualityPresetExporter::All();
    else if (args[i] == "user")
      selection.userPresets = true;
    else if (args[i] == "saved")
      selection.savedPresets = true;
    else if (args[i] == "overrides")
      selection.overrides = true;
    else
      selection.names.emplace_back(args[i]);
  }
  if (args.size() == 1) selection = VisQualityPresetExporter::All();
  File file;
  std::string error;
  // The writer runs only if Collect succeeded, so a selection that cannot be collected never
  // touches the target file. Both steps fill the same error text.
  if (!VisQualityPresetExporter::Collect(selection, file, error) ||
      !VisQualityPresetFileWriter::WriteFile(file, args[0], error))
    throw VqmCommandError("nothing exported: " + error);
  for (const File::Preset& preset : file.presets)
    session.Out() << "exported " << File::Describe(preset.kind, preset.name) << "\n";
  if (file.overrides) session.Out() << "exported the overrides of " << file.overrides->names.Size() << " parameters\n";
  session.Out() << "wrote " << args[0] << "\n";
}

void Import(VqmSession& session, const Args& args) {
  // Either the file alone or `FILE replace` with at least one name is accepted. Two words are
  // refused even when the second is `replace`, since nothing would say what to replace.
  if (args.empty() || (args.size() > 1 && args[1] != "replace") || args.size() == 2)
    throw VqmCommandError("usage: presets import FILE [replace NAME...]");
  // Checked before the file is read, so a refused import has changed nothing.
  if (SettingsPageOpen())
    throw VqmCommandError(
        "nothing imported: the settings page is open; close it first (its OK rewrites the user "
        "presets and would lose the imported ones)");
  VisQualityPresetImporter::Request request;
  for (std::size_t i = 2; i < args.size(); ++i) {
    // After `replace`, the word `overrides` stands for the overrides in force and not for a preset
    // of that name.
    if (args[i] == "overrides")
      request.replaceOverrides = true;
    else
      request.replace.emplace_back(args[i]);
  }
  File file;
  VisQualityPresetImporter::Result result;
  std::string error;
  // The importer sees the file only after it has been read without error.
  if (!VisQualityPresetFileReader::ReadFile(args[0], file, error) ||
      !VisQualityPresetImporter::Import(file, request, result, error))
    throw VqmCommandError("nothing imported: " + error);
  for (const VisQualityPresetImporter::Placement& placement : result.presets) {
    session.Out() << (placement.replaced ? "replaced " : "imported ") << VisQualityPresetImporter::Describe(placement)
                  << "\n";
  }
  if (result.overrides == VisQualityPresetImporter::OverridesWritten)
    session.Out() << "imported the overrides of " << file.overrides->names.Size() << " parameters\n";
  else if (result.overrides == VisQualityPresetImporter::OverridesLeftOut)
    session.Out() << "left out the file's overrides: overrides are in force (ask with replace overrides)\n";
  session.Out() << "notice: the settings page shows the user presets the next time it opens; the panels' combos "
                   "show imported presets after the next start of vqm\n";
}
}  // namespace

void VqmPresetCommands::Register(VqmCommandTable& ioTable) {
  ioTable.Add(
      "presets",
      [](VqmSession& session, const Args& args) {
        // The words after the subcommand, so that FILE is args[0] in Export and Import. With no
        // words at all, stepping past begin() would be invalid, hence the empty range. Names gets
        // the full list, because there the first word is the mode itself, and it raises the usage
        // error when that is missing.
        const Args rest(args.empty() ? args.end() : args.begin() + 1, args.end());
        if (!args.empty() && args[0] == "export") return Export(session, rest);
        if (!args.empty() && args[0] == "import") return Import(session, rest);
        Names(session, args);
      },
      true);
}
