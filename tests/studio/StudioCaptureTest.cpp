// A session captured in the studio, worked through its Qt widgets, replays headless in `vqm replay` to what the
// studio's viewer rendered with.
#include <QAction>
#include <QCheckBox>
#include <QProcess>
#include <QTemporaryDir>

#include "StudioTestSupport.h"
#include "visquality/KORVizViewer.h"

namespace {
// What `applied V1` prints for the viewer.
QString AppliedLines(const KORVizViewer& viewer) {
  // A slot whose kind is neither ByID nor ByData keeps the text "none", and the VR slot prints as
  // "vr" instead of its number. The wording has to match the command's output exactly, since the
  // two are compared as whole strings.
  QString lines;
  for (int slot = 0; slot < KORVizViewer::SlotCount; ++slot) {
    const KORVizViewer::AppliedQuality& applied = viewer.GetApplied(slot);
    QString text = "none";
    if (applied.kind == KORVizViewer::AppliedQuality::ByID)
      text = "preset=" + QString::fromStdString(VisQuality::Convert(applied.id).str());
    else if (applied.kind == KORVizViewer::AppliedQuality::ByData)
      text = "custom " + QString::fromStdString(applied.values.ToText().str());
    lines += QString("applied V1 tools=%1 %2\n").arg(slot == KORVizViewer::VRSlot ? "vr" : QString::number(slot), text);
  }
  return lines;
}
}  // namespace

class StudioCaptureTest : public StudioTest {
 protected:
  // Passing the capture path to Start() begins the recording before the window and V1 are made, so
  // the replay makes them too.
  void SetUp() override { Start(dir.filePath("studio.vqm")); }

  QTemporaryDir dir;
};

TEST_F(StudioCaptureTest, ReplaysInVqmToTheSameAppliedQuality) {
  window->findChild<QAction*>("QualityPanelAction")->trigger();
  QComboBox* still = Shown<QComboBox>("panel:V1/StaticCombo");
  ASSERT_TRUE(still);
  Pick(still, 2);
  QCheckBox* linked = Shown<QCheckBox>("panel:V1/PresetLinkedCheck");
  ASSERT_TRUE(linked);
  Click(linked);
  QComboBox* moving = Shown<QComboBox>("panel:V1/DynamicCombo");
  ASSERT_TRUE(moving);
  // Picked after the link box is clicked, so the moving view gets a choice of its own.
  Pick(moving, 0);
  Settle();
  ASSERT_TRUE(window->ChangeFromOutside("DynamicMode", "LODQuality", "0.7"));
  ASSERT_TRUE(window->SetRayTracing(true));
  // Read before TearDown(), which destroys the window and the viewer with it.
  const QString expected = AppliedLines(*Page()->Viewer());
  // The record is complete once the session has ended.
  TearDown();

  QFile check(dir.filePath("check.vqm"));
  ASSERT_TRUE(check.open(QIODevice::WriteOnly));
  check.write("applied V1\n");
  check.close();
  QProcess vqm;
  // Replays the record first, then the one-line check script, whose output is the text compared
  // below.
  vqm.start(VQM_EXECUTABLE, {"replay", dir.filePath("studio.vqm"), check.fileName()});
  ASSERT_TRUE(vqm.waitForFinished(60000));
  EXPECT_EQ(vqm.exitCode(), 0) << vqm.readAllStandardError().toStdString();
  EXPECT_EQ(QString::fromUtf8(vqm.readAllStandardOutput()), expected);
  EXPECT_TRUE(expected.contains("tools=0 preset=High")) << expected.toStdString();
  // Changing LODQuality to 0.7 from outside leaves slot 1 with values of its own, so it prints
  // them and no preset name.
  EXPECT_TRUE(expected.contains("tools=1 custom {")) << expected.toStdString();
}
