// The library's panels and settings page, rendered: every toolkit widget has its Qt widget, with
// the same visibility, enabled state, texts and values, before and after a person's actions;
// closing, destroying and rejecting leave no Qt widget behind. The generation is chosen once per
// process: ctest runs this for each generation in a process of its own.
//
// With KORQT_SNAPSHOT_DIR set, each rendered window is also saved there as a PNG.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cstdlib>
#include <functional>

#include "../src/KORQtComboBox.h"
#include "KORQtTestSupport.h"
#include "VisNewQualityManagementCtl.h"
#include "VisQualityManagementPanel.h"
#include "VisQualityUserSettingCtl.h"
#include "kor/KORBaseUnknown_WR.h"
#include "kor/KORCapturingFailureSink.h"
#include "kor/KORCommand.h"
#include "kor/KORVidCtlButton.h"
#include "kor/KORVidCtlCheckBox.h"
#include "kor/KORVidCtlDoubleSpinBox.h"
#include "kor/KORVidCtlLineEditor.h"
#include "kor/KORVidCtlSimpleCombo.h"
#include "kor/KORVidCtlSlider.h"
#include "kor/KORVidCtlSpinBox.h"
#include "kor/KORVidCtlTab.h"
#include "kor/KORVidFraDialog.h"
#include "kor/KORVidGPLabel.h"
#include "korqt/KORQtRenderer.h"
#include "visquality/KORVizViewer.h"

namespace {
// QString::fromStdString reads the bytes as UTF-8, so a name, title or text outside ASCII compares
// correctly only if str() answers UTF-8.
QString Text(const KORUnicodeString& iText) { return QString::fromStdString(iText.str()); }

// What differs between a toolkit widget and its Qt widget, empty when they agree.
QString Difference(const KORVidWidget* iWidget, QWidget* iQt) {
  // A window is judged by its own flag, any other widget by its effective state. On the Qt side
  // isVisibleTo(window) ignores whether the window itself is shown but counts every parent in
  // between, so a widget on an unselected tab page is hidden.
  const bool visible = iWidget->IsWindow() ? iWidget->GetVisibleFlag() : iWidget->IsEffectivelyVisible();
  const bool shown = iWidget->IsWindow() ? iQt->isVisible() : iQt->isVisibleTo(iQt->window());
  if (visible != shown) return "visible";
  if (iWidget->IsEffectivelyEnabled() != iQt->isEnabled()) return "enabled";
  if (Text(iWidget->GetShortHelp()) != iQt->toolTip()) return "tooltip";
  // The first cast that succeeds decides which values are compared, so a class derived from
  // another one in this chain must stand before its base. Only the first difference found is
  // answered.
  if (auto* combo = KORCast<KORVidCtlSimpleCombo>(iWidget)) {
    auto* qt = static_cast<KORQtComboBox*>(iQt);
    QStringList lines;
    for (const KORUnicodeString& line : combo->GetLines()) lines << Text(line);
    QStringList shownLines;
    for (int i = 0; i < qt->count(); ++i) shownLines << qt->itemText(i);
    if (lines != shownLines) return "lines";
    // Qt answers -1 when no item is current, so an empty selection agrees only if the toolkit
    // answers -1 as well.
    if (combo->GetSelectedIndex() != qt->currentIndex()) return "selection";
    if (Text(combo->GetShownText()) != qt->ShownText()) return "shown text";
  } else if (auto* check = KORCast<KORVidCtlCheckBox>(iWidget)) {
    auto* qt = qobject_cast<QCheckBox*>(iQt);
    if (check->GetCheckState() != qt->isChecked() || Text(check->GetText()) != qt->text()) return "check box";
  } else if (auto* slider = KORCast<KORVidCtlSlider>(iWidget)) {
    if (slider->GetValue() != qobject_cast<QSlider*>(iQt)->value()) return "position";
  } else if (auto* spin = KORCast<KORVidCtlSpinBox>(iWidget)) {
    if (spin->GetValue() != qobject_cast<QSpinBox*>(iQt)->value()) return "value";
  } else if (auto* decimal = KORCast<KORVidCtlDoubleSpinBox>(iWidget)) {
    auto* qt = qobject_cast<QDoubleSpinBox*>(iQt);
    // The dump value is cut at its first space and cleanText() leaves out prefix and suffix, so
    // "0.50 mm" is compared as "0.50". The comparison is between texts: "0.5" against "0.50" is a
    // difference.
    if (decimal->GetDecimals() != qt->decimals() || Text(decimal->GetDumpValue()).split(' ')[0] != qt->cleanText())
      return "value";
  } else if (auto* editor = KORCast<KORVidCtlLineEditor>(iWidget)) {
    if (Text(editor->GetText()) != qobject_cast<QLineEdit*>(iQt)->text()) return "text";
  } else if (auto* button = KORCast<KORVidCtlButton>(iWidget)) {
    auto* qt = qobject_cast<QAbstractButton*>(iQt);
    // Only a toggle button may be checked in Qt; in other modes the toolkit's check state is
    // ignored and the Qt button must be unchecked.
    const bool checked = button->GetCheckMode() == KORVidCtlButton::ToggleMode && button->GetCheckState();
    if (checked != qt->isChecked()) return "check state";
    // The text is compared only when the toolkit has one and the Qt button carries no icon, since
    // an icon may stand in its place.
    if (!button->GetText().IsEmpty() && qt->icon().isNull() && Text(button->GetText()) != qt->text()) return "text";
  } else if (auto* label = KORCast<KORVidGPLabel>(iWidget)) {
    if (Text(label->GetText()) != qobject_cast<QLabel*>(iQt)->text()) return "text";
  } else if (auto* tab = KORCast<KORVidCtlTab>(iWidget)) {
    auto* qt = qobject_cast<QTabWidget*>(iQt);
    // An index the Qt widget has no page for is not a difference. With no pages, count() is 0 and
    // currentIndex() is -1, so a toolkit index of 0 is passed over.
    if (tab->GetSelectedIndex() < qt->count() && tab->GetSelectedIndex() != qt->currentIndex()) return "page";
  } else if (auto* window = KORCast<KORVidFraWindow>(iWidget)) {
    if (Text(window->GetTitle()) != iQt->windowTitle()) return "title";
  }
  // A widget of a type not listed above is compared by visibility, enabled state and tooltip
  // alone.
  return QString();
}

// Every widget of the tree against its Qt widget; answers the differences, one a line.
QStringList Compare(const KORQtRenderer& iRenderer, const KORVidWidget* iWidget, int& ioCount) {
  QStringList differences;
  QWidget* qt = iRenderer.WidgetFor(iWidget);
  const QString name = QString("%1 \"%2\"").arg(iWidget->IsA(), Text(iWidget->GetName()));
  // A missing Qt widget ends this branch: its children are not visited and nothing is counted, so
  // one line stands for the whole subtree.
  if (!qt) return {name + ": no Qt widget"};
  ++ioCount;
  const QString difference = Difference(iWidget, qt);
  if (!difference.isEmpty()) differences << name + ": " + difference;
  for (int i = 0; i < iWidget->GetChildCount(); ++i) differences << Compare(iRenderer, iWidget->GetChild(i), ioCount);
  return differences;
}

void Snapshot(QWidget* iWindow, const QString& iName) {
  const char* directory = std::getenv("KORQT_SNAPSHOT_DIR");
  if (!directory) return;
  iWindow->grab().save(QString("%1/%2.png").arg(directory, iName));
}

// Searches depth first, parent before children, and answers the first widget that has both the
// type and the name, or null. A widget with the right name but another type is passed over, and
// its children are still searched. iRoot must not be null.
template <class Control>
Control* Named(KORVidWidget* iRoot, const char* iName) {
  if (auto* control = KORCast<Control>(iRoot); control && iRoot->GetName().str() == iName) return control;
  for (int i = 0; i < iRoot->GetChildCount(); ++i)
    if (Control* found = Named<Control>(iRoot->GetChild(i), iName)) return found;
  return nullptr;
}
}  // namespace

// The tests share one renderer, command and failure sink. Each opens its own windows, acts on the
// Qt widgets with simulated clicks and keys, calls Settle so that pending work is done, then
// checks the toolkit side against the Qt side. Every private slot runs as a test, except those Qt
// Test reserves, such as initTestCase and cleanup.
class KORQtPanelTest : public QObject {
  Q_OBJECT
 public:
  // Qt Test calls initMain before the QApplication exists, the last moment at which the platform
  // can still be chosen.
  static void initMain() { UseOffscreenWithoutDisplay(); }

 private slots:
  void initTestCase() {
    setenv("VQM_REPOSITORY", ":memory:", 1);
    command = KORRef<KORCommand>::Adopt(new KORCommand("VisQualityMgtCommand"));
    // The tests never ask for a window to be rendered, they only look it up with WidgetFor, so
    // this must be on before the first one opens.
    renderer.SetFollowNewWindows(true);
  }

  // Runs after each test, also after one that a failed check ended early, so the windows of one
  // test don't reach the next.
  void cleanup() {
    for (KORVidWidget* window : KORVidWidget::GetWindows()) window->RequestDelayedDestruction();
    Settle();
    QVERIFY(!reports.Has("Qt rendering of"));
  }

  void thePanelRendersCompletely() {
    auto viewer = KORRef<KORVizViewer>::Adopt(KORVizViewer::Create("V1"));
    KORVidFraPanel* panel = Start(viewer.get());
    QWidget* window = renderer.WidgetFor(panel);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    Verify(panel);
    Snapshot(window, Generation() + "-panel");
  }

  // The advanced display fits its screen whatever the scale (ctest also runs this at twice the
  // scale on a 1600x1000 screen): a scroll area once, and only once, it is taller than the
  // screen, and OK within reach.
  void theAdvancedDisplayFitsItsScreen() {
    if (Generation() != "new") QSKIP("the new generation's advanced display");
    auto viewer = KORRef<KORVizViewer>::Adopt(KORVizViewer::Create("V1"));
    KORVidFraPanel* panel = Start(viewer.get());
    QWidget* window = renderer.WidgetFor(panel);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(!window->findChild<QScrollArea*>());
    // A QCheckBox reacts only on its indicator and text, and a click without a position goes to
    // the widget's centre, which can lie beyond the text in a wide one. Hence a point near the
    // left corner.
    QTest::mouseClick(renderer.WidgetFor(Named<KORVidCtlCheckBox>(panel, "AdvancedSwitch")), Qt::LeftButton, {},
                      QPoint(6, 6));
    Settle();
    // Qt measures in scaled units: a 1600x1000 screen at twice the scale offers at most 800x500,
    // and the heights compared below are in the same units.
    const QRect screen = window->screen()->availableGeometry();
    QWidget* ok = renderer.WidgetFor(Named<KORVidCtlButton>(panel, "OKButton"));
    QVERIFY(ok);
    auto* scroll = window->findChild<QScrollArea*>();
    const QWidget* content = scroll ? scroll->widget() : nullptr;
    if (qEnvironmentVariable("QT_SCALE_FACTOR") == "2") QVERIFY(scroll);
    if (scroll) {
      // What the content asks for must exceed the screen, otherwise the scroll area was not
      // needed.
      QVERIFY(content->sizeHint().height() > screen.height());
      QVERIFY(window->frameGeometry().height() <= screen.height());
      scroll->ensureWidgetVisible(ok);
      // The button's centre is mapped into the viewport's coordinates. Outside the viewport's
      // rectangle it would still be scrolled out of sight.
      QVERIFY(scroll->viewport()->rect().contains(ok->mapTo(scroll->viewport(), ok->rect().center())));
    } else {
      QVERIFY(window->frameGeometry().height() <= screen.height());
    }
    Snapshot(window, Generation() + "-advanced-on-its-screen");
  }

  // The new generation's advanced display, the old one's custom edition.
  void theAdvancedDisplayRendersCompletely() {
    auto viewer = KORRef<KORVizViewer>::Adopt(KORVizViewer::Create("V1"));
    KORVidFraPanel* panel = Start(viewer.get());
    QWidget* window = renderer.WidgetFor(panel);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const bool newGeneration = Generation() == "new";
    KORVidWidget* opener = newGeneration ? static_cast<KORVidWidget*>(Named<KORVidCtlCheckBox>(panel, "AdvancedSwitch"))
                                         : Named<KORVidCtlButton>(panel, "EditCustomBtn");
    QVERIFY(opener);
    QTest::mouseClick(renderer.WidgetFor(opener), Qt::LeftButton, {}, QPoint(6, 6));
    Settle();
    QVERIFY(panel->GetResizableFlag());
    Verify(panel);
    QCOMPARE(window->maximumWidth(), QWIDGETSIZE_MAX);         // the person may size it now
    QVERIFY(window->height() <= window->sizeHint().height());  // it starts from what it shows
    // Resizes the window for the picture only. It has to follow the height check, which would
    // otherwise measure the adjusted size.
    window->adjustSize();
    Snapshot(window, Generation() + "-advanced");
    if (!newGeneration) return;

    // The ray-tracing tab shows the other editor.
    auto* tab = Named<KORVidCtlTab>(panel, "RenderMode");
    // tabRect answers in the tab bar's coordinates, so the click must go to the bar and not to the
    // tab widget. Indexes start at 0: 2 is the third tab.
    QTabBar* bar = qobject_cast<QTabWidget*>(renderer.WidgetFor(tab))->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    Settle();
    QCOMPARE(tab->GetSelectedIndex(), 2);
    QVERIFY(Named<KORVidWidget>(panel, "GIPresetEditor")->IsEffectivelyVisible());
    Verify(panel);
    Snapshot(window, Generation() + "-advanced-ray-tracing");
  }

  void theSettingsPageRendersCompletely() {
    // Nothing here deletes the window; cleanup requests its destruction, as it does for every
    // window still open.
    auto* window = new KORVidFraWindow(nullptr, "Options");
    window->SetTitle("Options");
    window->SetApplicativeWidget(VisQualityUserSettingCtl::Create());
    window->SetVisibleFlag(true);
    QWidget* qtWindow = renderer.WidgetFor(window);
    QVERIFY(QTest::qWaitForWindowExposed(qtWindow));
    auto* add = Named<KORVidCtlButton>(window, "AddUserPresetBtn");
    QVERIFY(add);
    QTest::mouseClick(renderer.WidgetFor(add), Qt::LeftButton);
    QTest::mouseClick(renderer.WidgetFor(add), Qt::LeftButton);
    Settle();
    auto* name = Named<KORVidCtlLineEditor>(window, "NameEditor");
    QVERIFY(name);
    QTest::keyClicks(renderer.WidgetFor(name), " bis");
    // Checked before any Settle: each typed key must reach the toolkit's editor at once. Only the
    // ending is compared, so the preset's initial name doesn't matter.
    QVERIFY(name->GetText().str().ends_with(" bis"));
    Verify(window);
    Snapshot(qtWindow, "settings");
  }

  void aRejectedDialogLeavesNothing() {
    auto* window = new KORVidFraWindow(nullptr, "Options");
    window->SetApplicativeWidget(VisQualityUserSettingCtl::Create());
    window->SetVisibleFlag(true);
    QTest::mouseClick(renderer.WidgetFor(Named<KORVidCtlButton>(window, "AddUserPresetBtn")), Qt::LeftButton);
    Settle();
    QTest::mouseClick(renderer.WidgetFor(Named<KORVidCtlButton>(window, "EditBtn")), Qt::LeftButton);
    Settle();
    KORVidFraDialog* dialog = nullptr;
    // The dialog is a window of its own and not a child of the options window, so it is looked up
    // by name among the open windows.
    for (KORVidWidget* open : KORVidWidget::GetWindows())
      if (open->GetName().str() == "UserPresetEdition") dialog = static_cast<KORVidFraDialog*>(open);
    QVERIFY(dialog);
    // Neither this reference nor the QPointer below keeps its object alive. They can be asked
    // after the destruction, when plain pointers would dangle.
    KORBaseUnknown_WR alive(dialog);
    QPointer<QWidget> qtDialog = renderer.WidgetFor(dialog);
    QVERIFY(qtDialog && qtDialog->isVisible());
    QCOMPARE(qtDialog->windowModality(), dialog->GetModal() ? Qt::WindowModal : Qt::NonModal);
    Verify(dialog);
    Snapshot(qtDialog, "settings-dialog");

    QTest::keyClick(qtDialog, Qt::Key_Escape);
    Settle();
    QVERIFY(!alive.IsAlive());
    QVERIFY(!qtDialog);
  }

  void aPanelClosedByTheWindowManagerGoes() {
    auto viewer = KORRef<KORVizViewer>::Adopt(KORVizViewer::Create("V1"));
    // Destroying on close is asked for here, so that closing the Qt window must end the panel and
    // not just hide it.
    KORVidFraPanel* panel = Start(viewer.get(), true);
    KORBaseUnknown_WR alive(panel);
    QPointer<QWidget> window = renderer.WidgetFor(panel);
    QVERIFY(window);
    window->close();
    Settle();
    QVERIFY(!VisQualityManagementPanel::IsStarted(viewer.get()));
    QVERIFY(!alive.IsAlive());
    QVERIFY(!window);
  }

  void aDestroyedViewerTakesItsPanel() {
    auto viewer = KORRef<KORVizViewer>::Adopt(KORVizViewer::Create("V1"));
    KORVidFraPanel* panel = Start(viewer.get());
    QPointer<QWidget> window = renderer.WidgetFor(panel);
    // The content is followed apart from its window, so that content left behind by a destroyed
    // window would be noticed.
    QPointer<QWidget> content = renderer.WidgetFor(static_cast<KORVidFraWindow*>(panel)->GetApplicativeWidget());
    QVERIFY(window && content);
    viewer->Destroy();
    // Drops the test's own reference too, so that it can't hold the viewer during Settle.
    viewer = KORRef<KORVizViewer>();
    Settle();
    QVERIFY(!window);
    QVERIFY(!content);
  }

 private:
  KORVidFraPanel* Start(KORVizViewer* iViewer, bool iDestroyOnClose = false) {
    return VisQualityManagementPanel::Start(command.get(), iViewer, "VisQualityMgtPanel", false, iDestroyOnClose);
  }

  // Only the variable's presence counts: set to an empty text, it still means "old".
  static QString Generation() { return std::getenv("OldQualityManager") ? "old" : "new"; }

  // A failed QVERIFY returns from this method only. The failure is recorded, but the calling test
  // goes on, so its snapshot is still taken.
  void Verify(const KORVidWidget* iRoot) {
    int count = 0;
    const QStringList differences = Compare(renderer, iRoot, count);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join('\n')));
    // Guards against passing on an almost empty tree: a root without children counts 1 and has no
    // differences to show.
    QVERIFY(count > 5);
  }

  // Declared before the renderer, the sink is constructed first and destroyed last, so it exists
  // for the renderer's whole life.
  KORCapturingFailureSink reports;
  KORQtRenderer renderer;
  KORRef<KORCommand> command;
};

// Creates the application object and runs the tests. The .moc file is included below because a
// Q_OBJECT class defined in a .cpp file needs its generated code in the same file.
QTEST_MAIN(KORQtPanelTest)
#include "KORQtPanelTest.moc"
