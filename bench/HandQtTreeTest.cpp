// The hand-written reference holds what the rendered panel shows: the same Qt classes, as many
// of each, and the same texts of its controls, with its first advanced display open. The
// generation is chosen once per process: ctest runs this for each in a process of its own.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "BenchSteps.h"
#include "HandQtTree.h"
#include "RenderedPanel.h"
#include "kor/KORVidCtlButton.h"
#include "kor/KORVidCtlCheckBox.h"

namespace {
// The texts of the window's labels and buttons, in tree order.
QStringList Texts(const QWidget* iWindow) {
  QStringList texts;
  for (const QWidget* widget : iWindow->findChildren<QWidget*>()) {
    if (widget->window() != iWindow) continue;
    if (auto* label = qobject_cast<const QLabel*>(widget)) texts << label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) texts << button->text();
  }
  return texts;
}

// The new generation's advanced switch, the old one's custom edition.
bool OpenAdvanced() {
  if (std::getenv("OldQualityManager")) {
    auto* button = bench::Session().Get<KORVidCtlButton>("EditCustomBtn");
    return button && button->UserClick();
  }
  auto* box = bench::Session().Get<KORVidCtlCheckBox>("AdvancedSwitch");
  return box && box->UserCheck(true);
}
}  // namespace

class HandQtTreeTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { bench::Renderer(); }

  void theHandWrittenTreeHasTheRenderedClassesAndTexts() {
    QVERIFY(bench::Session().Open());
    QVERIFY(OpenAdvanced());
    bench::RenderAndPaint();
    QWidget* rendered = bench::RenderedPanelWindow();
    QVERIFY(rendered && rendered->isVisible());

    const HandQtTree tree = HandQtTree::Record(rendered);
    std::unique_ptr<QWidget> hand(tree.Build().window);
    hand->show();
    bench::RenderAndPaint();

    const std::map<std::string, int> renderedCounts = HandQtTree::ClassCounts(rendered);
    QVERIFY(renderedCounts.at("QComboBox") > 5 && renderedCounts.at("QCheckBox") > 5);
    QCOMPARE(HandQtTree::ClassCounts(hand.get()), renderedCounts);
    QCOMPARE(Texts(hand.get()), Texts(rendered));
    // No combo of the hand-written tree has made its popup.
    for (const QWidget* widget : hand->findChildren<QWidget*>()) QCOMPARE(widget->window(), hand.get());
    bench::Session().Close();
    bench::RenderAndPaint();
  }

  void cleanupTestCase() {
    bench::EndSession();
    bench::RenderAndPaint();
    bench::EndRenderer();
  }
};

QTEST_MAIN(HandQtTreeTest)
#include "HandQtTreeTest.moc"
