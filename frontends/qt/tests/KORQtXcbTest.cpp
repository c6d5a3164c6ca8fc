// On a real X server (the xcb platform under Xvfb): a rendered toolkit window is mapped, and what
// the server shows of it is a picture, not an empty rectangle.
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QWindow>

#include "KORQtTestSupport.h"
#include "kor/KORVidCtlCheckBox.h"
#include "kor/KORVidCtlSimpleCombo.h"
#include "kor/KORVidFraWindow.h"
#include "kor/KORVidGPLabel.h"
#include "kor/KORVidLayStack.h"
#include "korqt/KORQtRenderer.h"

// The toolkit window is filled completely before the renderer exists, so Attach has to build the
// whole picture from the current state. The test then waits for exposure and judges the pixels
// read back from the server.
class KORQtXcbTest : public QObject {
  Q_OBJECT
 public:
  static void initMain() { UseOffscreenWithoutDisplay(); }

 private slots:
  void aWindowIsMappedAndShowsItsContent() {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
      QSKIP("needs an X server: xvfb-run -a KORQtXcbTest, or ctest -R '^qt\\.xcb$'");
    // A display alone is not enough: under another platform plugin the checks below would say
    // nothing about an X server.
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    auto* window = new KORVidFraWindow(nullptr, "Window");
    window->SetTitle("Visualization quality");
    auto* stack = new KORVidLayStack(nullptr, "Stack");
    auto* label = new KORVidGPLabel(nullptr, "Title");
    label->SetText("Still view");
    label->SetTextColor(KORColor(54, 142, 196));
    auto* combo = new KORVidCtlSimpleCombo(nullptr, "Combo");
    combo->AddItems({"Low", "Medium", "High"});
    combo->SetSelectedIndex(2);
    auto* check = new KORVidCtlCheckBox(nullptr, "Linked");
    check->SetText("Same quality while moving");
    check->SetCheckState(true);
    stack->Append(label);
    stack->Append(combo);
    stack->Append(check);
    window->SetApplicativeWidget(stack);
    window->SetVisibleFlag(true);

    KORQtRenderer renderer;
    QWidget* qtWindow = renderer.Attach(window);
    QVERIFY(QTest::qWaitForWindowExposed(qtWindow));
    QVERIFY(qtWindow->windowHandle()->isExposed());
    QCOMPARE(qtWindow->windowTitle(), QString("Visualization quality"));

    // What the X server holds for the window, not what Qt would paint.
    QImage shot;
    // Exposure can come before the contents have arrived, so the grab is repeated for up to five
    // seconds. The comma expression stores each attempt and then tests it. The grab is in device
    // pixels: a 200 by 100 window at ratio 2 must give 400 by 200.
    QTRY_VERIFY_WITH_TIMEOUT((shot = qtWindow->screen()->grabWindow(qtWindow->winId()).toImage(),
                              !shot.isNull() && shot.size() == qtWindow->size() * qtWindow->devicePixelRatio()),
                             5000);
    // Every second pixel of every second row is enough, about a quarter of the image.
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 2)
      for (int x = 0; x < shot.width(); x += 2) colours.insert(shot.pixel(x, y));
    // A window left blank would show one colour, while text, a combo box and a check box with
    // their smoothed edges give many more than eight.
    QVERIFY2(colours.size() > 8, qPrintable(QString("%1 colours").arg(colours.size())));
    if (const char* directory = std::getenv("KORQT_SNAPSHOT_DIR")) shot.save(QString("%1/xcb.png").arg(directory));

    window->RequestDelayedDestruction();
    KORDelayedDestruction::Perform();
  }
};

QTEST_MAIN(KORQtXcbTest)
#include "KORQtXcbTest.moc"
