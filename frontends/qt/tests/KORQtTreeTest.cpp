// The mirrored tree stays in step with the toolkit's: widgets made, placed, moved and destroyed
// appear, move and go in Qt; Qt windows going away leave the toolkit alone; the focus follows
// the toolkit's order.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include "KORQtTestSupport.h"
#include "kor/KORBaseUnknown_WR.h"
#include "kor/KORCapturingFailureSink.h"
#include "kor/KORVidCtlButton.h"
#include "kor/KORVidCtlCheckBox.h"
#include "kor/KORVidCtlLineEditor.h"
#include "kor/KORVidFraDialog.h"
#include "kor/KORVidFraWindow.h"
#include "kor/KORVidGPLabel.h"
#include "kor/KORVidLayGrid.h"
#include "kor/KORVidLayStack.h"
#include "korqt/KORQtRenderer.h"

namespace {
// A shown window whose content is a vertical stack.
struct StackWindow {
  // The stack becomes the window's content, so destroying the window is the only clean-up. Tests
  // fill it through the raw pointers.
  StackWindow() {
    window = new KORVidFraWindow(nullptr, "Window");
    stack = new KORVidLayStack(nullptr, "Stack");
    window->SetApplicativeWidget(stack);
    window->SetVisibleFlag(true);
    // Lets the destructor tell whether the test has already destroyed the window.
    alive = KORBaseUnknown_WR(window);
  }
  // A test may destroy the window itself; the raw pointer is then stale, so alive is asked first.
  // The request only queues the destruction and Perform carries it out, so no window is left over
  // for the next test.
  ~StackWindow() {
    if (!alive.IsAlive()) return;
    window->RequestDelayedDestruction();
    KORDelayedDestruction::Perform();
  }
  KORVidFraWindow* window;
  KORVidLayStack* stack;
  KORBaseUnknown_WR alive;
};

// The Qt widgets of the stack's children, in the order its layout shows them.
QStringList Shown(QWidget* iStack) {
  QStringList names;
  // Read from the layout rather than from the widget's children, which Qt keeps in the order they
  // were parented and not as displayed.
  for (int i = 0; i < iStack->layout()->count(); ++i)
    if (QWidget* widget = iStack->layout()->itemAt(i)->widget()) names << widget->objectName();
  return names;
}
}  // namespace

// Qt Test runs each private slot as a test of its own. A failed check returns from the slot at
// once, so clean-up rests on the destructors of its locals: a StackWindow declared after the
// renderer is destroyed while the renderer still follows it.
class KORQtTreeTest : public QObject {
  Q_OBJECT
 public:
  // Static because QTEST_MAIN calls it before the application and the test object exist.
  static void initMain() { UseOffscreenWithoutDisplay(); }

 private slots:
  void widgetsPlacedLaterShowInTheToolkitsOrder() {
    KORQtRenderer renderer;
    StackWindow shown;
    renderer.Attach(shown.window);
    // Made with its parent: shown once its construction is over (here: when asked for), in its
    // place.
    new KORVidCtlCheckBox(shown.stack, "First");
    shown.stack->Append(new KORVidCtlButton(nullptr, "Second"));
    QCOMPARE(Shown(renderer.WidgetFor(shown.stack)), QStringList({"First", "Second"}));
    // The name alone would not show that the right kind of Qt widget was made.
    QVERIFY(qobject_cast<QCheckBox*>(renderer.WidgetFor(shown.stack->GetChild(0))));
  }

  void aWidgetTakenOutOrDestroyedTakesItsQtWidget() {
    KORQtRenderer renderer;
    StackWindow shown;
    auto* kept = new KORVidGPLabel(nullptr, "Kept");
    auto* destroyed = new KORVidGPLabel(nullptr, "Destroyed");
    shown.stack->Append(kept);
    shown.stack->Append(destroyed);
    renderer.Attach(shown.window);
    // A QPointer turns null when its widget is deleted, so the checks below prove deletion and not
    // mere hiding.
    QPointer<QWidget> keptQt = renderer.WidgetFor(kept);
    QPointer<QWidget> destroyedQt = renderer.WidgetFor(destroyed);

    // Holds the removed label while no stack owns it, so it can be appended again later.
    auto taken = KORRef<KORVidWidget>::Adopt(shown.stack->Remove(kept));
    destroyed->RequestDelayedDestruction();
    KORDelayedDestruction::Perform();
    QVERIFY(!keptQt);
    QVERIFY(!destroyedQt);
    // The label itself still exists here; the renderer must have forgotten it all the same.
    QCOMPARE(renderer.WidgetFor(kept), nullptr);
    QCOMPARE(Shown(renderer.WidgetFor(shown.stack)), QStringList());

    shown.stack->Append(taken.get());  // back in: shown again
    // The stack owns the label again, so the reference is given up without being released.
    taken.Detach();
    QVERIFY(renderer.WidgetFor(kept));
  }

  void aWidgetMovedShowsWhereItNowIs() {
    KORQtRenderer renderer;
    StackWindow shown;
    auto* grid = new KORVidLayGrid(nullptr, "Grid");
    auto* label = new KORVidGPLabel(nullptr, "Label");
    shown.stack->Append(grid);
    shown.stack->Append(label);
    renderer.Attach(shown.window);

    // The label is still in the stack, so this one call has to move it from one parent to the
    // other.
    grid->Add(label, KORVidLayGridConstraints(2, 1));
    QWidget* qtLabel = renderer.WidgetFor(label);
    QCOMPARE(qtLabel->parentWidget(), renderer.WidgetFor(grid));
    auto* layout = qobject_cast<QGridLayout*>(renderer.WidgetFor(grid)->layout());
    // Starting at -1, a row or column that is never filled in cannot pass for a real one.
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    layout->getItemPosition(layout->indexOf(qtLabel), &row, &column, &rowSpan, &columnSpan);
    // The constraints name the column first and Qt answers the row first: column 2, row 1 must
    // come back as QPoint(2, 1).
    QCOMPARE(QPoint(column, row), QPoint(2, 1));
  }

  void aDestroyedWindowTakesItsWindowAndItsDialogs() {
    auto renderer = std::make_unique<KORQtRenderer>();
    StackWindow shown;
    auto* editor = new KORVidCtlLineEditor(nullptr, "Editor");
    shown.stack->Append(editor);
    auto* dialog = new KORVidFraDialog(editor, "Dialog");  // a dialog made by a widget of the tree
    dialog->SetVisibleFlag(true);
    QPointer<QWidget> window = renderer->Attach(shown.window);
    QPointer<QWidget> qtDialog = renderer->WidgetFor(dialog);
    QVERIFY(qtDialog && qtDialog->isWindow() && qtDialog->isVisible());
    // The dialog was made by the editor, yet its Qt parent is the whole window.
    QCOMPARE(qtDialog->parentWidget(), window.data());

    shown.window->RequestDelayedDestruction();
    KORDelayedDestruction::Perform();
    QVERIFY(!window);
    QVERIFY(!qtDialog);
  }

  void aQtWindowDestroyedByQtLeavesTheToolkitAlone() {
    // Owned apart from the renderer so that the test can delete the Qt parent on its own.
    auto host = std::make_unique<QWidget>();
    KORQtRenderer renderer(host.get());
    StackWindow shown;
    shown.stack->Append(new KORVidGPLabel(nullptr, "Label"));
    QWidget* window = renderer.Attach(shown.window);
    QCOMPARE(window->parentWidget(), host.get());

    // Qt deletes children with their parent, so the mirrored window goes without the renderer or
    // the toolkit asking for it. WidgetFor must then answer null instead of a stale pointer.
    host.reset();
    QCOMPARE(renderer.WidgetFor(shown.window), nullptr);
    QCOMPARE(renderer.WidgetFor(shown.stack->GetChild(0)), nullptr);
    QVERIFY(shown.window->GetVisibleFlag());
  }

  void theRendererGoingTakesEveryQtWidget() {
    StackWindow shown;
    QPointer<QWidget> window;
    {
      // The inner scope ends the renderer while the toolkit's window lives on.
      KORQtRenderer renderer;
      window = renderer.Attach(shown.window);
    }
    QVERIFY(!window);
    QVERIFY(shown.window->GetVisibleFlag());
  }

  void detachingStopsTheMirror() {
    KORQtRenderer renderer;
    StackWindow shown;
    QPointer<QWidget> window = renderer.Attach(shown.window);
    renderer.Detach(shown.window);
    QVERIFY(!window);
    QCOMPARE(renderer.WidgetFor(shown.stack), nullptr);
    // Appended after the detach, so a renderer still listening to the stack would make a Qt widget
    // for it.
    shown.stack->Append(new KORVidGPLabel(nullptr, "Label"));
    QCOMPARE(renderer.WidgetFor(shown.stack->GetChild(0)), nullptr);
  }

  void newWindowsAreFollowedOnceShown() {
    KORQtRenderer renderer;
    renderer.SetFollowNewWindows(true);
    auto* dialog = new KORVidFraDialog(nullptr, "Dialog");
    KORBaseUnknown_WR alive(dialog);
    QCOMPARE(renderer.WidgetFor(dialog), nullptr);  // born hidden
    dialog->SetVisibleFlag(true);
    // Attach is never called here: showing the dialog is what makes its Qt window.
    QWidget* qtDialog = renderer.WidgetFor(dialog);
    QVERIFY(qtDialog && qtDialog->isVisible());
    dialog->SetVisibleFlag(false);
    // The same pointer is used after hiding, so the Qt window has to be hidden and not deleted.
    QVERIFY(!qtDialog->isVisible());
    dialog->RequestDelayedDestruction();
    KORDelayedDestruction::Perform();
  }

  void aClassWithNoRenderingIsABoxReportedOnce() {
    KORCapturingFailureSink reports;
    KORQtRenderer renderer;
    StackWindow shown;
    // Two widgets of one class, so that the single report expected below shows that reports are
    // counted by class and not by widget.
    for (const char* name : {"Odd", "Other"}) {
      auto* odd = new KORVidWidget(nullptr, name);
      odd->AppendChild(new KORVidGPLabel(nullptr, "Inside"));
      shown.stack->Append(odd);
    }
    renderer.Attach(shown.window);
    auto* box = qobject_cast<QGroupBox*>(renderer.WidgetFor(shown.stack->GetChild(0)));
    QVERIFY(box);
    QCOMPARE(box->title(), QString("KORVidWidget \"Odd\""));
    // The box stands in for its own widget only; the label inside is still rendered.
    QVERIFY(renderer.WidgetFor(shown.stack->GetChild(0)->GetChild(0)));
    QCOMPARE(reports.Count("Qt rendering of KORVidWidget"), 1);
  }

  void theFocusFollowsTheToolkitsOrder() {
    KORQtRenderer renderer;
    StackWindow shown;
    QWidget* window = renderer.Attach(shown.window);
    // The widgets made with their parent get their Qt widgets after the others.
    shown.stack->Append(new KORVidCtlLineEditor(nullptr, "First"));
    // The two ways of adding are mixed on purpose: the Qt widgets are made as First, Third,
    // Second, Fourth, and Qt's default Tab order follows creation. Only a renderer that sets the
    // order itself passes.
    new KORVidCtlCheckBox(shown.stack, "Second");
    shown.stack->Append(new KORVidCtlButton(nullptr, "Third"));
    new KORVidCtlCheckBox(shown.stack, "Fourth");
    // Without an exposed, active window focusWidget() may be null, and the loop below dereferences
    // it.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QApplication::setActiveWindow(window);
    renderer.WidgetFor(shown.stack->GetChild(0))->setFocus();
    QStringList order;
    for (int i = 0; i < 4; ++i) {
      order << QApplication::focusWidget()->objectName();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(order, QStringList({"First", "Second", "Third", "Fourth"}));
  }

  // Only a window taller than its screen scrolls, and as tall as the screen; it stops when its
  // content fits again.
  void aWindowTallerThanItsScreenScrolls() {
    KORQtRenderer renderer;
    StackWindow shown;
    QWidget* window = renderer.Attach(shown.window);
    for (int i = 0; i < 3; ++i) shown.stack->Append(new KORVidCtlButton(nullptr, "Button"));
    // Lets the queued builds and layout work finish before the window is measured.
    Settle();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(!window->findChild<QScrollArea*>());

    const int screenHeight = window->screen()->availableGeometry().height();
    // Adds buttons until the content outgrows the screen, so the test holds for whatever screen
    // and style it runs on.
    while (window->findChild<QWidget*>("Stack")->sizeHint().height() <= screenHeight)
      shown.stack->Append(new KORVidCtlButton(nullptr, "Button"));
    KORVidCtlButton* last = new KORVidCtlButton(nullptr, "Last");
    shown.stack->Append(last);
    Settle();
    auto* scroll = window->findChild<QScrollArea*>();
    QVERIFY(scroll);
    // The frame counts too, so the title bar must also fit on the screen.
    QVERIFY(window->frameGeometry().height() <= screenHeight);
    // The last control is reached by scrolling.
    QWidget* lastShown = renderer.WidgetFor(last);
    scroll->ensureWidgetVisible(lastShown);
    // A point just inside the button's top left corner, in the viewport's coordinates, must lie
    // within the visible part.
    QVERIFY(scroll->viewport()->rect().contains(lastShown->mapTo(scroll->viewport(), QPoint(1, 1))));

    while (shown.stack->GetChildCount() > 3) {
      KORVidWidget* child = shown.stack->GetChild(shown.stack->GetChildCount() - 1);
      shown.stack->RemoveChild(child);
      // Taking the child out leaves its reference with the test, which drops it here.
      child->Release();
    }
    Settle();
    QVERIFY(!window->findChild<QScrollArea*>());
    QVERIFY(window->height() < screenHeight);
  }
};

QTEST_MAIN(KORQtTreeTest)
#include "KORQtTreeTest.moc"
