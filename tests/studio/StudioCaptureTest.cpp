// A session captured in the studio replays headless in `vqm replay` to what the studio's viewer
// rendered with.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "StudioMainWindow.h"
#include "StudioSession.h"
#include "StudioViewerPage.h"
#include "visquality/KORVizViewer.h"

namespace {
// What `applied V1` prints for the viewer.
QString AppliedLines(const KORVizViewer& viewer) {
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

TEST(StudioCapture, ReplaysInVqmToTheSameAppliedQuality) {
  QTemporaryDir dir;
  const QString record = dir.filePath("studio.vqm");
  QString expected;
  {
    StudioSession session;
    ASSERT_TRUE(session.StartCapture(record));
    StudioMainWindow window(session, true, false);
    window.show();
    ASSERT_EQ(window.AddViewer(), "V1");
    ASSERT_TRUE(window.SetPanelOpen(true));
    ASSERT_TRUE(session.Run("select panel:V1/StaticCombo 2"));
    ASSERT_TRUE(session.Run("check panel:V1/PresetLinkedCheck off"));
    ASSERT_TRUE(session.Run("select panel:V1/DynamicCombo 0"));
    ASSERT_TRUE(window.ChangeFromOutside("DynamicMode", "LODQuality", "0.7"));
    ASSERT_TRUE(window.SetRayTracing(true));
    expected = AppliedLines(*window.Page("V1")->Viewer());
  }
  QFile check(dir.filePath("check.vqm"));
  ASSERT_TRUE(check.open(QIODevice::WriteOnly));
  check.write("applied V1\n");
  check.close();

  QProcess vqm;
  vqm.start(VQM_EXECUTABLE, {"replay", record, check.fileName()});
  ASSERT_TRUE(vqm.waitForFinished(60000));
  EXPECT_EQ(vqm.exitCode(), 0) << vqm.readAllStandardError().toStdString();
  const QString output = QString::fromUtf8(vqm.readAllStandardOutput());
  EXPECT_EQ(output, expected);
  EXPECT_TRUE(expected.contains("tools=0 preset=High")) << expected.toStdString();
  EXPECT_TRUE(expected.contains("tools=1 custom {")) << expected.toStdString();
}
