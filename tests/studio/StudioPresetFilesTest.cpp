// Preset files from the studio's File menu: the export, the summary an import shows before it
// writes, and the import itself, all through the session's host commands.
#include <QAction>
#include <QFile>
#include <QTemporaryDir>

#include "StudioPresetFiles.h"
#include "StudioTestSupport.h"
#include "visquality/VisQualityRepository.h"

TEST_F(StudioTest, PresetFilesExportAndImportWithASummaryFirst) {
  EXPECT_NE(window->findChild<QAction*>("ExportPresetsAction"), nullptr);
  EXPECT_NE(window->findChild<QAction*>("ImportPresetsAction"), nullptr);
  QTemporaryDir folder;
  const QString path = folder.filePath("shared presets.json");
  StudioPresetFiles files(*session);
  ASSERT_TRUE(files.Export(path));
  ASSERT_TRUE(QFile::exists(path));

  // The shipped presets brought back beside themselves: the summary writes nothing.
  const StudioPresetFiles::Preview preview = StudioPresetFiles::PreviewImport(path);
  ASSERT_TRUE(preview.importable) << preview.refusal.toStdString();
  // The shipped presets' group entries name their own slots, and follow them.
  EXPECT_EQ(preview.lines.value(0),
            "Adds the user preset \"Presentation\" into User2; group entries EffectsGr, LightingGr, PerformanceGr, "
            "ReflectionsGr, ShadowsGr now name User2, not User1");
  // The settings page would then show the name twice.
  EXPECT_EQ(preview.lines.value(1),
            "Another user preset is named \"Presentation\": the options will ask you to rename one");
  EXPECT_EQ(preview.lines.value(2),
            "Adds the saved preset of StaticMode \"Walkthrough\" as \"Walkthrough_1\" into VQMPreset2; group entries "
            "EffectsGr, LightingGr, PerformanceGr, ReflectionsGr, ShadowsGr now name VQMPreset2, not VQMPreset1");
  EXPECT_EQ(preview.lines.size(), 4);
  EXPECT_FALSE(VisQualityRepository::GetIsActive(VisQuality::User2, VisQuality::StaticMode));

  ASSERT_TRUE(files.Import(preview));
  EXPECT_EQ(VisQualityRepository::GetPresetName(VisQuality::User2, VisQuality::StaticMode), "Presentation");
  EXPECT_TRUE(StudioPresetFiles::Notice().contains("after the next start of VQM Studio"));

  // A file that cannot be imported says why, and the session's refusal shows in the status bar.
  QFile broken(folder.filePath("broken.json"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write(R"({"format": "VisQualityPresets", "version": 3, "presets": []})");
  broken.close();
  const StudioPresetFiles::Preview refused = StudioPresetFiles::PreviewImport(broken.fileName());
  EXPECT_FALSE(refused.importable);
  EXPECT_TRUE(refused.refusal.endsWith("$.version: version 3 is not read here; this host reads versions 1 to 2"))
      << refused.refusal.toStdString();
  EXPECT_FALSE(files.Import(refused));
  EXPECT_TRUE(Status().contains("nothing imported")) << Status().toStdString();
}

TEST_F(StudioTest, AnImportGoesAheadOnlyWhileTheFileHoldsWhatWasSummarised) {
  QTemporaryDir folder;
  const QString path = folder.filePath("presets.json");
  StudioPresetFiles files(*session);
  ASSERT_TRUE(files.Export(path));
  const StudioPresetFiles::Preview preview = StudioPresetFiles::PreviewImport(path);
  ASSERT_TRUE(preview.importable) << preview.refusal.toStdString();

  // Between the summary and OK the file is rewritten with more than the user saw.
  Run("repository SetPresetName User1 Extra StaticMode");
  Run("repository SetIsActive User1 true StaticMode");
  ASSERT_TRUE(files.Export(path));
  EXPECT_FALSE(files.Import(preview));
  EXPECT_TRUE(Status().contains("changed since it was summarised")) << Status().toStdString();
  EXPECT_FALSE(VisQualityRepository::GetIsActive(VisQuality::User2, VisQuality::StaticMode));

  const StudioPresetFiles::Preview again = StudioPresetFiles::PreviewImport(path);
  ASSERT_TRUE(again.importable) << again.refusal.toStdString();
  EXPECT_TRUE(files.Import(again));
  EXPECT_TRUE(VisQualityRepository::GetIsActive(VisQuality::User2, VisQuality::StaticMode));
}
