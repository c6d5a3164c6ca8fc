// Each mapped class: a toolkit change shows in Qt at once, and a person's action on the real Qt
// widget does to the toolkit exactly what the matching script command does (the same accepted
// user actions, the same events, the same state).
#include <QAbstractItemView>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "../src/KORQtComboBox.h"
#include "KORQtTestSupport.h"
#include "kor/KORVidCtlButtonIcon.h"
#include "kor/KORVidCtlCheckBox.h"
#include "kor/KORVidCtlDoubleSpinBox.h"
#include "kor/KORVidCtlLineEditor.h"
#include "kor/KORVidCtlScrollableArea.h"
#include "kor/KORVidCtlSimpleCombo.h"
#include "kor/KORVidCtlSlider.h"
#include "kor/KORVidCtlSpinBox.h"
#include "kor/KORVidCtlTab.h"
#include "kor/KORVidFraDialog.h"
#include "kor/KORVidGPLabel.h"
#include "kor/KORVidLayGrid.h"
#include "kor/KORVidLayStack.h"
#include "korqt/KORQtRenderer.h"

namespace {
// For toolkit widgets the cast is unchecked, so the caller must name the class the control was
// made with. The argument's type picks between this overload and the one for Qt widgets.
template <class Control>
Control* As(KORVidWidget* iWidget) {
  return static_cast<Control*>(iWidget);
}
// For Qt widgets a wrong class gives null instead of a bad pointer.
template <class QtWidget>
QtWidget* As(QWidget* iWidget) {
  return qobject_cast<QtWidget*>(iWidget);
}

// The middle one of three lines is selected, so the Down key has a line to move to (2) and a
// re-pick of the current line is index 1.
KORVidWidget* Combo() {
  auto* combo = new KORVidCtlSimpleCombo(nullptr, "Control");
  combo->AddItems({"Low", "Medium", "High"});
  combo->SetSelectedIndex(1);
  return combo;
}
// Starts at 8, a value none of the cases types, so a typed number is a change each time.
KORVidWidget* SpinBox() {
  auto* box = new KORVidCtlSpinBox(nullptr, "Control");
  box->SetRange(0, 64);
  box->SetValue(8);
  return box;
}
// With two decimals the start value shows as "2.50", which the locale test compares literally.
KORVidWidget* DoubleSpinBox() {
  auto* box = new KORVidCtlDoubleSpinBox(nullptr, "Control");
  box->SetDecimals(2);
  box->SetRange(0.0, 10.0);
  box->SetValue(2.5);
  return box;
}
KORVidWidget* Tab() {
  auto* tab = new KORVidCtlTab(nullptr, "Control");
  for (const char* page : {"General", "RayTracing", "GI"}) {
    tab->AppendChild(new KORVidGPLabel(nullptr, page));
    auto header = KORRef<KORVidTabHeaderData>::Adopt(new KORVidTabHeaderData);
    header->SetLabel(page);
    // The page was appended just before, so its index is the new count less one: 0 for "General",
    // 1 for "RayTracing", 2 for "GI".
    tab->SetHeaderData(tab->GetChildCount() - 1, header.get());
  }
  return tab;
}
KORVidWidget* Dialog() {
  auto* dialog = new KORVidFraDialog(nullptr, "Control");
  dialog->SetTitle("Save preset");
  dialog->SetStandardButtons(KORVidFraDialog::AcceptAndRejectButtons);
  dialog->SetDefaultButton(KORVidFraDialog::AcceptButton);
  dialog->SetEscapeButton(KORVidFraDialog::EscapeButton);
  // Modal from the start: the test of a refused action needs the toolkit to hold back what lies
  // outside the dialog, and the modality row expects a window-modal Qt window.
  dialog->SetModal(true);
  return dialog;
}

// A person replaces a box's text and commits it with the given key.
std::function<void(QWidget*)> Retype(const char* iText, Qt::Key iCommit) {
  // The lambda keeps the pointer and not a copy of the text, so iText must outlive the case; the
  // callers pass string literals.
  return [iText, iCommit](QWidget* w) {
    // Ctrl+A selects the old text, so the first typed character replaces it. Without it "42" would
    // be added to the "8" already there.
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w, iText);
    QTest::keyClick(w, iCommit);
  };
}

// One action done two ways. The test calls make twice, once for the person and once for the
// script, so it has to build an equal, fresh control at each call.
struct ActionCase {
  const char* name;
  std::function<KORVidWidget*()> make;        // a control named "Control"
  std::function<void(QWidget*)> person;       // on the control's Qt widget
  std::function<void(KORVidWidget*)> script;  // what the script command calls
};

// The list is static, so the _data function and the test see the same rows and an index is enough
// to name one.
const std::vector<ActionCase>& ActionCases() {
  static const std::vector<ActionCase> cases = {
      {"combo: pick by keyboard", Combo, [](QWidget* w) { QTest::keyClick(w, Qt::Key_Down); },
       [](KORVidWidget* c) { As<KORVidCtlSimpleCombo>(c)->UserSelect(2); }},
      {"combo: re-pick the selected line in the list", Combo,
       [](QWidget* w) {
         // The list opens on the selected line, 1, and Return goes to the view because the open
         // list takes the keys. Qt's index does not change by this pick, so a view that reported
         // only changes would fail the row.
         As<QComboBox>(w)->showPopup();
         QTest::keyClick(As<QComboBox>(w)->view(), Qt::Key_Return);
       },
       [](KORVidWidget* c) { As<KORVidCtlSimpleCombo>(c)->UserSelect(1); }},
      {"check box: click", [] { return new KORVidCtlCheckBox(nullptr, "Control"); },
       [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, w->height() / 2)); },
       [](KORVidWidget* c) { As<KORVidCtlCheckBox>(c)->UserCheck(true); }},
      {"check box: space bar", [] { return new KORVidCtlCheckBox(nullptr, "Control"); },
       [](QWidget* w) { QTest::keyClick(w, Qt::Key_Space); },
       [](KORVidWidget* c) { As<KORVidCtlCheckBox>(c)->UserCheck(true); }},
      {"slider: arrow key", [] { return new KORVidCtlSlider(nullptr, "Control"); },
       [](QWidget* w) { QTest::keyClick(w, Qt::Key_Right); },
       [](KORVidWidget* c) { As<KORVidCtlSlider>(c)->UserSlide(1); }},
      {"slider: End key", [] { return new KORVidCtlSlider(nullptr, "Control"); },
       [](QWidget* w) { QTest::keyClick(w, Qt::Key_End); },
       [](KORVidWidget* c) { As<KORVidCtlSlider>(c)->UserSlide(100); }},
      {"spin box: typed value", SpinBox, Retype("42", Qt::Key_Return),
       [](KORVidWidget* c) { As<KORVidCtlSpinBox>(c)->UserSpin(42); }},
      {"spin box: arrow up", SpinBox, [](QWidget* w) { QTest::keyClick(w, Qt::Key_Up); },
       [](KORVidWidget* c) { As<KORVidCtlSpinBox>(c)->UserStep(1); }},
      {"spin box: typed beyond the range", SpinBox, Retype("64", Qt::Key_Return),
       [](KORVidWidget* c) { As<KORVidCtlSpinBox>(c)->UserSpin(64); }},
      {"decimal spin box: typed value", DoubleSpinBox, Retype("1.25", Qt::Key_Enter),
       [](KORVidWidget* c) { As<KORVidCtlDoubleSpinBox>(c)->UserSpin(1.25); }},
      {"decimal spin box: arrow down", DoubleSpinBox, [](QWidget* w) { QTest::keyClick(w, Qt::Key_Down); },
       [](KORVidWidget* c) { As<KORVidCtlDoubleSpinBox>(c)->UserStep(-1); }},
      {"line editor: typing", [] { return new KORVidCtlLineEditor(nullptr, "Control"); },
       [](QWidget* w) { QTest::keyClicks(w, "My preset"); },
       [](KORVidWidget* c) {
         // Each key press reports the whole text so far: "M", "My", "My " and so on, nine calls
         // for the nine characters.
         const std::string text = "My preset";
         for (size_t n = 1; n <= text.size(); ++n) As<KORVidCtlLineEditor>(c)->UserType(text.substr(0, n));
       }},
      {"push button: click",
       [] {
         auto* button = new KORVidCtlButton(nullptr, "Control");
         button->SetText("Edit");
         return button;
       },
       [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); },
       [](KORVidWidget* c) { As<KORVidCtlButton>(c)->UserClick(); }},
      {"toggle button: space bar",
       [] {
         auto* button = new KORVidCtlButton(nullptr, "Control");
         button->SetCheckMode(KORVidCtlButton::ToggleMode);
         return button;
       },
       [](QWidget* w) { QTest::keyClick(w, Qt::Key_Space); },
       [](KORVidWidget* c) { As<KORVidCtlButton>(c)->UserClick(); }},
      {"icon button: click",
       [] {
         auto* button = new KORVidCtlButtonIcon(nullptr, "Control");
         button->SetIcon("I_VisQualityMgtHdr.png");
         button->SetCheckMode(KORVidCtlButton::ToggleMode);
         return button;
       },
       [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); },
       [](KORVidWidget* c) { As<KORVidCtlButton>(c)->UserClick(); }},
      {"tab: click another tab", Tab,
       [](QWidget* w) {
         QTabBar* bar = As<QTabWidget>(w)->tabBar();
         // The click goes to the tab bar, a child of the tab widget, at a point in the bar's own
         // coordinates. KORQtTabView listens to both the click and the change of page, so the row
         // also shows that one click counts as one action.
         QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
       },
       [](KORVidWidget* c) { As<KORVidCtlTab>(c)->UserSelectTab(2); }},
      {"tab: click the current tab", Tab,
       [](QWidget* w) {
         QTabBar* bar = As<QTabWidget>(w)->tabBar();
         // Tab 0 is current already and the page does not change, so tabBarClicked is the signal
         // that has to report this pick.
         QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
       },
       [](KORVidWidget* c) { As<KORVidCtlTab>(c)->UserSelectTab(0); }},
      {"dialog: OK button", Dialog,
       [](QWidget* w) {
         // The real button is looked up in the dialog's button box and clicked, so the path from
         // Qt's button to the toolkit is covered too.
         QTest::mouseClick(w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
       },
       [](KORVidWidget* c) { As<KORVidFraDialog>(c)->UserPressButton(KORVidFraDialog::AcceptButton); }},
      {"dialog: Cancel button", Dialog,
       [](QWidget* w) {
         QTest::mouseClick(w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
       },
       [](KORVidWidget* c) { As<KORVidFraDialog>(c)->UserPressButton(KORVidFraDialog::RejectButton); }},
      {"dialog: Escape rejects", Dialog, [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); },
       [](KORVidWidget* c) { As<KORVidFraDialog>(c)->UserEscape(); }},
      {"dialog: Enter presses the default button", Dialog, [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); },
       [](KORVidWidget* c) { As<KORVidFraDialog>(c)->UserEnter(); }},
      {"dialog: Enter on the focused default button", Dialog,
       [](QWidget* w) {
         QPushButton* ok = w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
         ok->setFocus();
         // The key goes to the button and not to the dialog. A focused push button may take Return
         // as its own click, but the toolkit must see the same as for Enter on the dialog, and
         // once.
         QTest::keyClick(ok, Qt::Key_Return);
       },
       [](KORVidWidget* c) { As<KORVidFraDialog>(c)->UserEnter(); }},
      {"dialog: close box rejects", Dialog, [](QWidget* w) { w->close(); },
       [](KORVidWidget* c) { As<KORVidFraDialog>(c)->UserClose(); }},
      {"window: close box", [] { return new KORVidFraWindow(nullptr, "Control"); }, [](QWidget* w) { w->close(); },
       [](KORVidWidget* c) { As<KORVidFraWindow>(c)->UserClose(); }},
  };
  return cases;
}

// One toolkit change and what Qt must show for it. The change runs on a control that is already
// rendered, and shown packs several properties into one string so that a single comparison covers
// them.
struct ShowCase {
  const char* name;
  std::function<KORVidWidget*()> make;
  std::function<void(KORVidWidget*)> change;  // programmatic, as the library or a binding does
  std::function<QString(QWidget*)> shown;     // what Qt shows
  QString expected;
};

const std::vector<ShowCase>& ShowCases() {
  static const std::vector<ShowCase> cases = {
      {"combo lines and selection", Combo,
       [](KORVidWidget* c) {
         As<KORVidCtlSimpleCombo>(c)->Clear();
         As<KORVidCtlSimpleCombo>(c)->AddItems({"Standard", "Ultra"});
         As<KORVidCtlSimpleCombo>(c)->SetSelectedIndex(1);
       },
       [](QWidget* w) {
         auto* combo = As<QComboBox>(w);
         // Line count, current index and current text: two lines replace the three, the second is
         // selected, which gives "2 1 Ultra".
         return QString("%1 %2 %3").arg(combo->count()).arg(combo->currentIndex()).arg(combo->currentText());
       },
       "2 1 Ultra"},
      {"combo cleared selects nothing", Combo, [](KORVidWidget* c) { As<KORVidCtlSimpleCombo>(c)->Clear(); },
       [](QWidget* w) { return QString::number(As<QComboBox>(w)->currentIndex()); }, "-1"},
      {"combo display text over the selection", Combo,
       [](KORVidWidget* c) { As<KORVidCtlSimpleCombo>(c)->SetDisplayText("Modified"); },
       [](QWidget* w) {
         auto* combo = static_cast<KORQtComboBox*>(w);
         // The display text covers the selection without moving it, so the index is read as well
         // and must still be 1.
         return combo->ShownText() + " " + QString::number(combo->currentIndex());
       },
       "Modified 1"},
      {"combo lines back to earlier ones", Combo,
       [](KORVidWidget* c) {
         auto* combo = As<KORVidCtlSimpleCombo>(c);
         // The lines end as they began, with another list in between. A view that skips lists it
         // already shows must compare with the latest one, or it would stay at "Standard".
         combo->Clear();
         combo->AddItems({"Standard"});
         combo->Clear();
         combo->AddItems({"Low", "Medium", "High"});
         combo->SetSelectedIndex(2);
       },
       [](QWidget* w) {
         auto* combo = As<QComboBox>(w);
         return QString("%1 %2 %3").arg(combo->count()).arg(combo->currentIndex()).arg(combo->currentText());
       },
       "3 2 High"},
      {"check box state and text", [] { return new KORVidCtlCheckBox(nullptr, "Control"); },
       [](KORVidWidget* c) {
         As<KORVidCtlCheckBox>(c)->SetCheckState(true);
         As<KORVidCtlCheckBox>(c)->SetText("Linked");
       },
       [](QWidget* w) { return As<QCheckBox>(w)->text() + (As<QCheckBox>(w)->isChecked() ? " on" : " off"); },
       "Linked on"},
      {"slider range and position", [] { return new KORVidCtlSlider(nullptr, "Control"); },
       [](KORVidWidget* c) {
         As<KORVidCtlSlider>(c)->SetRange(0, 10);
         As<KORVidCtlSlider>(c)->SetValue(7);
       },
       [](QWidget* w) {
         auto* s = As<QSlider>(w);
         return QString("%1..%2 %3").arg(s->minimum()).arg(s->maximum()).arg(s->value());
       },
       "0..10 7"},
      {"spin box value shown as it is, out of range", SpinBox,
       [](KORVidWidget* c) { As<KORVidCtlSpinBox>(c)->SetValue(100); },
       [](QWidget* w) { return As<QSpinBox>(w)->text(); }, "100"},
      {"decimal spin box decimals and value", DoubleSpinBox,
       [](KORVidWidget* c) {
         // Three decimals come first: with the two from the start 0.125 could not be shown in
         // full.
         As<KORVidCtlDoubleSpinBox>(c)->SetDecimals(3);
         As<KORVidCtlDoubleSpinBox>(c)->SetValue(0.125);
       },
       [](QWidget* w) { return As<QDoubleSpinBox>(w)->cleanText(); }, "0.125"},
      {"line editor text", [] { return new KORVidCtlLineEditor(nullptr, "Control"); },
       [](KORVidWidget* c) { As<KORVidCtlLineEditor>(c)->SetText("User 1"); },
       [](QWidget* w) { return As<QLineEdit>(w)->text(); }, "User 1"},
      {"toggle button text and state", [] { return new KORVidCtlButton(nullptr, "Control"); },
       [](KORVidWidget* c) {
         As<KORVidCtlButton>(c)->SetText("Save");
         // The mode goes before the state, since a Qt button that is not checkable ignores
         // setChecked.
         As<KORVidCtlButton>(c)->SetCheckMode(KORVidCtlButton::ToggleMode);
         As<KORVidCtlButton>(c)->SetCheckState(true);
       },
       [](QWidget* w) {
         auto* b = As<QPushButton>(w);
         return b->text() + (b->isCheckable() ? " toggle" : " push") + (b->isChecked() ? " on" : " off");
       },
       "Save toggle on"},
      {"icon button shows its image, not its text", [] { return new KORVidCtlButtonIcon(nullptr, "Control"); },
       [](KORVidWidget* c) {
         As<KORVidCtlButton>(c)->SetText("Save");
         As<KORVidCtlButton>(c)->SetIcon("I_VisQualityMgtHdr.png");
       },
       [](QWidget* w) {
         auto* b = As<QToolButton>(w);
         // The quotes make an empty text visible in the result. The icon is null when the image is
         // not found on the resource path, and the row would then read "no image".
         return QString("'%1' %2").arg(b->text(), b->icon().isNull() ? "no image" : "image");
       },
       "'' image"},
      {"label text, colour and height", [] { return new KORVidGPLabel(nullptr, "Control"); },
       [](KORVidWidget* c) {
         As<KORVidGPLabel>(c)->SetText("Ray tracing");
         // In hexadecimal 54, 142 and 196 are 36, 8e and c4, hence the expected #368ec4.
         As<KORVidGPLabel>(c)->SetTextColor(KORColor(54, 142, 196));
         As<KORVidGPLabel>(c)->SetTextHeight(16);
       },
       [](QWidget* w) {
         auto* l = As<QLabel>(w);
         return QString("%1 %2 %3")
             .arg(l->text(), l->palette().color(QPalette::WindowText).name())
             .arg(l->font().pixelSize());
       },
       "Ray tracing #368ec4 16"},
      {"label height and colour back to the surroundings'", [] { return new KORVidGPLabel(nullptr, "Control"); },
       [](KORVidWidget* c) {
         As<KORVidGPLabel>(c)->SetTextHeight(16);
         As<KORVidGPLabel>(c)->SetTextColor(KORColor(54, 142, 196));
         // Height 0 hands the font back to the surroundings, so after the 16 the label must follow
         // its parent again.
         As<KORVidGPLabel>(c)->SetTextHeight(0);
         As<KORVidGPLabel>(c)->SetTextColor(KORColor(0, 0, 0));
       },
       [](QWidget* w) {
         auto* l = As<QLabel>(w);
         // Whole fonts are compared, so a pixel size left behind by the earlier height would show
         // as "a font of its own".
         return QString("%1 %2").arg(
             l->font() == l->parentWidget()->font() ? "surroundings' font" : "a font of its own",
             l->palette().color(QPalette::WindowText).name());
       },
       "surroundings' font #000000"},
      {"a disabled label keeps its colour", [] { return new KORVidGPLabel(nullptr, "Control"); },
       [](KORVidWidget* c) { c->SetEnableFlag(false); },
       [](QWidget* w) { return w->palette().color(QPalette::Disabled, QPalette::WindowText).name(); }, "#000000"},
      {"a label in a disabled window keeps its colour", [] { return new KORVidGPLabel(nullptr, "Control"); },
       [](KORVidWidget* c) { c->GetParentWidget()->SetEnableFlag(false); },
       [](QWidget* w) {
         // The label is disabled through its window and not by itself. The colour is read from the
         // Disabled group, which a style usually greys, so black there means that the label set
         // it.
         return QString("%1 %2").arg(w->isEnabled() ? "enabled" : "disabled",
                                     w->palette().color(QPalette::Disabled, QPalette::WindowText).name());
       },
       "disabled #000000"},
      {"a page hidden before the tab is shown hides its tab",
       [] {
         KORVidWidget* tab = Tab();
         // Hidden before any view exists, so no call of ShowChild reports it: KORQtTabView::LayOut
         // has to read the flag when it adds the page.
         tab->GetChild(1)->SetVisibleFlag(false);
         return tab;
       },
       [](KORVidWidget* c) { As<KORVidCtlTab>(c)->SetSelectedIndex(2); },
       [](QWidget* w) {
         auto* t = As<QTabWidget>(w);
         // The three visibility flags come first: "101" means that tab 1 alone is hidden. It keeps
         // its place, so GI is still index 2.
         return QString("%1%2%3 %4 %5")
             .arg(t->isTabVisible(0))
             .arg(t->isTabVisible(1))
             .arg(t->isTabVisible(2))
             .arg(t->currentIndex())
             .arg(t->tabText(2));
       },
       "101 2 GI"},
      {"tab headers and page", Tab,
       [](KORVidWidget* c) {
         auto header = KORRef<KORVidTabHeaderData>::Adopt(new KORVidTabHeaderData);
         header->SetLabel("Global illumination");
         // Replaces the header of one page after the tab is rendered; the label of page 0 is read
         // as well, to show that the others keep theirs.
         As<KORVidCtlTab>(c)->SetHeaderData(2, header.get());
         As<KORVidCtlTab>(c)->SetSelectedIndex(2);
       },
       [](QWidget* w) {
         auto* t = As<QTabWidget>(w);
         return QString("%1|%2 %3").arg(t->tabText(0), t->tabText(2)).arg(t->currentIndex());
       },
       "General|Global illumination 2"},
      {"hidden, disabled, tooltip", [] { return new KORVidCtlCheckBox(nullptr, "Control"); },
       [](KORVidWidget* c) {
         c->SetShortHelp("Links the presets");
         c->SetEnableFlag(false);
         c->SetVisibleFlag(false);
       },
       [](QWidget* w) {
         // isHidden tells whether the widget itself was hidden. isVisible would also be false
         // while the window is not yet on screen, and this test does not wait for that.
         return QString("%1 %2 %3")
             .arg(w->toolTip(), w->isEnabled() ? "enabled" : "disabled", w->isHidden() ? "hidden" : "shown");
       },
       "Links the presets disabled hidden"},
      {"disabled, tooltip and help, then back", [] { return new KORVidCtlCheckBox(nullptr, "Control"); },
       [](KORVidWidget* c) {
         c->SetShortHelp("Links the presets");
         c->SetLongHelp("The moving view follows the still view.");
         c->SetEnableFlag(false);
         // The empty texts equal Qt's defaults but not what the widget shows by now, so the
         // comparisons in KORQtView::Refresh must still let them through.
         c->SetShortHelp("");
         c->SetLongHelp("");
         c->SetEnableFlag(true);
       },
       [](QWidget* w) {
         return QString("'%1' '%2' %3").arg(w->toolTip(), w->whatsThis(), w->isEnabled() ? "enabled" : "disabled");
       },
       "'' '' enabled"},
      {"stack orientation and attachment",
       [] {
         auto* stack = new KORVidLayStack(nullptr, "Control");
         stack->Append(new KORVidGPLabel(nullptr, "Label"));
         // Constraint 1 attaches the editor, which gives it stretch 1 and the room left over; the
         // label, added without a constraint, has 0. The row therefore ends in "0 1".
         stack->Append(new KORVidCtlLineEditor(nullptr, "Editor"), KORVidLayStackConstraints(1));
         return stack;
       },
       [](KORVidWidget* c) { As<KORVidLayStack>(c)->SetOrientation(1); },
       [](QWidget* w) {
         auto* box = qobject_cast<QBoxLayout*>(w->layout());
         return QString("%1 %2 %3")
             .arg(box->direction() == QBoxLayout::LeftToRight ? "row" : "column")
             .arg(box->stretch(0))
             .arg(box->stretch(1));
       },
       "row 0 1"},
      {"grid cells, a shared one in order",
       [] {
         auto* grid = new KORVidLayGrid(nullptr, "Control");
         // Both labels go to cell 0,0, the right one first, so the expected "Left,Right" comes
         // from their attachment and not from the order of adding.
         grid->Add(new KORVidGPLabel(nullptr, "Right"), KORVidLayGridConstraints(0, 0, 1, 1, false, true));
         grid->Add(new KORVidGPLabel(nullptr, "Left"), KORVidLayGridConstraints(0, 0, 1, 1, true, false));
         return grid;
       },
       [](KORVidWidget* c) {
         // The toolkit's constraints take the column first and Qt's itemAtPosition the row first:
         // (1, 2) here is read back as (2, 1).
         As<KORVidLayGrid>(c)->Add(new KORVidGPLabel(nullptr, "Below"), KORVidLayGridConstraints(1, 2));
       },
       [](QWidget* w) {
         auto* grid = qobject_cast<QGridLayout*>(w->layout());
         // A cell with several children holds a nested layout instead of a widget. Left is its
         // item 0 and Right its item 2; the item between them is not read.
         QLayout* shared = grid->itemAtPosition(0, 0)->layout();
         return QString("%1,%2 %3")
             .arg(shared->itemAt(0)->widget()->objectName(), shared->itemAt(2)->widget()->objectName(),
                  grid->itemAtPosition(2, 1)->widget()->objectName());
       },
       "Left,Right Below"},
      {"scrollable area content", [] { return new KORVidCtlScrollableArea(nullptr, "Control"); },
       [](KORVidWidget* c) { c->AppendChild(new KORVidGPLabel(nullptr, "Inside")); },
       [](QWidget* w) {
         QWidget* content = qobject_cast<QScrollArea*>(w)->widget();
         // Create names each Qt widget after its toolkit widget, so the label is found by its
         // toolkit name. The search starts at the scroll area's content, so a label placed
         // elsewhere counts as missing.
         return content->findChild<QLabel*>("Inside") ? "inside" : "missing";
       },
       "inside"},
      {"window title, buttons and size", [] { return new KORVidFraWindow(nullptr, "Control"); },
       [](KORVidWidget* c) {
         As<KORVidFraWindow>(c)->SetTitle("Options");
         // Changes the Qt window flags, which hides the window; KORQtWindowView::Apply has to show
         // it again.
         As<KORVidFraWindow>(c)->SetMinimiseButtonFlag(false);
         // Not resizable means that the size follows the content, which ApplySizing expresses as
         // the layout's SetFixedSize; the row reads it back as "fixed".
         As<KORVidFraWindow>(c)->SetResizableFlag(false);
       },
       [](QWidget* w) {
         return QString("%1 %2 %3")
             .arg(w->windowTitle(), w->windowFlags() & Qt::WindowMinimizeButtonHint ? "minimise" : "no-minimise",
                  w->layout()->sizeConstraint() == QLayout::SetFixedSize ? "fixed" : "sizable");
       },
       "Options no-minimise fixed"},
      {"dialog title, buttons and modality", Dialog,
       [](KORVidWidget* c) {
         As<KORVidFraDialog>(c)->SetTitle("Delete preset");
         As<KORVidFraDialog>(c)->SetStandardButtons(KORVidFraDialog::RejectButton);
       },
       [](QWidget* w) {
         auto* box = w->findChild<QDialogButtonBox*>();
         // button returns null for a button that is not in the box, so the dialog has to keep the
         // OK button and hide it: removing it would crash this row.
         return QString("%1 ok:%2 cancel:%3 %4")
             .arg(w->windowTitle(), box->button(QDialogButtonBox::Ok)->isHidden() ? "hidden" : "shown",
                  box->button(QDialogButtonBox::Cancel)->isHidden() ? "hidden" : "shown",
                  w->windowModality() == Qt::WindowModal ? "window-modal" : "not modal");
       },
       "Delete preset ok:hidden cancel:shown window-modal"},
  };
  return cases;
}

// The visibility is part of the state, so an action that hides its window, as a close does, is
// compared even where the dump value stays the same.
std::string State(const KORVidWidget* iControl) {
  return iControl->GetDumpValue().str() + (iControl->GetVisibleFlag() ? " visible" : " hidden");
}

// A control shown in a window of its own (a window is shown as it is).
struct Shown {
  explicit Shown(KORVidWidget* iControl) : control(iControl) {
    if (iControl->IsWindow()) {
      // Here control and window are the same object, so a test can use either without asking which
      // kind it has.
      window = static_cast<KORVidFraWindow*>(iControl);
    } else {
      window = new KORVidFraWindow(nullptr, "Window");
      window->SetApplicativeWidget(iControl);
    }
    // Visible before the renderer is attached, so the first rendering already starts from a window
    // that is to be shown.
    window->SetVisibleFlag(true);
  }
  ~Shown() {
    // The request alone only marks the window; Perform carries the destruction out now, so
    // whatever it causes lands in the logs before cleanup reads them. A control inside goes with
    // its window.
    window->RequestDelayedDestruction();
    KORDelayedDestruction::Perform();
  }
  KORVidWidget* control;
  KORVidFraWindow* window;
};
}  // namespace

// The logs live as long as the test object and are shared by the tests, so each test takes out the
// entries it caused; cleanup fails on what is left.
class KORQtControlsTest : public QObject {
  Q_OBJECT
 public:
  // QTEST_MAIN calls initMain before it makes the application, and that is when Qt picks its
  // platform; a later choice would have no effect.
  static void initMain() { UseOffscreenWithoutDisplay(); }

 private slots:
  void aToolkitChangeShowsAtOnce_data() {
    // The row carries an index because a case holds functions, which QtTest cannot fetch as column
    // data without a registered type.
    QTest::addColumn<int>("row");
    for (size_t i = 0; i < ShowCases().size(); ++i) QTest::newRow(ShowCases()[i].name) << static_cast<int>(i);
  }
  void aToolkitChangeShowsAtOnce() {
    QFETCH(int, row);
    const ShowCase& c = ShowCases()[static_cast<size_t>(row)];
    // Declared before Shown and so destroyed after it: the tree goes away while it is still
    // rendered, which lets cleanup check that this causes no action.
    KORQtRenderer renderer;
    Shown shown(c.make());
    renderer.Attach(shown.window);
    QWidget* widget = renderer.WidgetFor(shown.control);
    QVERIFY(widget);
    // No turn of the event loop lies between the change and the comparison, so the change has to
    // reach Qt within the toolkit's own call.
    c.change(shown.control);
    QCOMPARE(c.shown(widget), c.expected);
    QVERIFY(log.Take().empty());  // a change from the toolkit never comes back as an action
  }

  // A combo's own text over no entries ("Same as still view" while linked) is shown whole.
  void aComboIsWideEnoughForItsOwnText() {
    KORQtRenderer renderer;
    auto* control = new KORVidCtlSimpleCombo(nullptr, "Control");
    Shown shown(control);
    renderer.Attach(shown.window);
    auto* combo = static_cast<KORQtComboBox*>(renderer.WidgetFor(shown.control));
    // The combo has no entries and no text yet, so all growth measured below comes from the
    // display text.
    const int empty = combo->sizeHint().width();
    control->SetDisplayText("Same as still view, a text longer than any entry");
    QVERIFY(combo->sizeHint().width() > empty + combo->fontMetrics().horizontalAdvance("Same as still view"));
    // The minimum must hold the whole text too, or a layout short of room could squeeze the combo
    // and cut it.
    QVERIFY(combo->minimumSizeHint().width() >= combo->fontMetrics().horizontalAdvance(combo->ShownText()));
  }

  // A toolkit change while a person types leaves the text being typed alone.
  void anEditBeingTypedIsKept() {
    KORQtRenderer renderer;
    Shown shown(SpinBox());
    // The box counts as being typed in only while it has the focus, and it cannot get that before
    // its window is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(renderer.Attach(shown.window)));
    auto* box = As<QSpinBox>(renderer.WidgetFor(shown.control));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, "3");  // not yet committed
    shown.control->SetShortHelp("0 to 64");
    // Both the typed 3 and the value 8 lie within 0 to 32, so the new range gives no reason to
    // correct either of them.
    As<KORVidCtlSpinBox>(shown.control)->SetRange(0, 32);
    QCOMPARE(box->text(), QString("3"));
    // The toolkit still holds the old value, because the typed text is not an action until it is
    // committed.
    QCOMPARE(As<KORVidCtlSpinBox>(shown.control)->GetValue(), 8);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(As<KORVidCtlSpinBox>(shown.control)->GetValue(), 3);
    // A single entry: neither the key press nor the two toolkit changes were reported, only the
    // commit.
    QCOMPARE(log.Take(), std::vector<std::string>({"spin Control 3"}));
    // The commit raised events that this test does not compare; left in place they would fail
    // cleanup.
    events.Take();
  }

  // An edit given up (emptied, then left) shows the value the toolkit took meanwhile, not the one
  // the box held before the edit.
  void anEditGivenUpShowsTheToolkitsValue() {
    KORQtRenderer renderer;
    Shown shown(SpinBox());
    QVERIFY(QTest::qWaitForWindowExposed(renderer.Attach(shown.window)));
    auto* box = As<QSpinBox>(renderer.WidgetFor(shown.control));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, "3");
    // The value changes under the open edit: the text stays "3" while the toolkit goes from 8 to
    // 12.
    As<KORVidCtlSpinBox>(shown.control)->SetValue(12);
    // Empties the box, whose text was the single character "3", so that leaving it commits no
    // number. A Qt spin box then falls back to the value it holds, which would be the stale 8 if
    // the 12 had not reached it.
    QTest::keyClick(box, Qt::Key_Backspace);
    box->clearFocus();
    QCOMPARE(box->value(), 12);
    QCOMPARE(box->text(), QString("12"));
    QCOMPARE(As<KORVidCtlSpinBox>(shown.control)->GetValue(), 12);
    // Giving up an edit is not an action, so no spin is logged, not even one with the toolkit's
    // own value.
    QCOMPARE(log.Take(), std::vector<std::string>());
    events.Take();
  }

  // A decimal value shows and is typed with '.' whatever the default locale: a German "2,50"
  // would be read back as another value.
  void aDecimalValueIsWrittenAsInTheCatalogueInEveryLocale_data() {
    QTest::addColumn<QString>("locale");
    for (const char* name : {"C", "en_US", "de_DE"}) QTest::newRow(name) << QString(name);
  }
  void aDecimalValueIsWrittenAsInTheCatalogueInEveryLocale() {
    QFETCH(QString, locale);
    // Puts the default locale back at the end of the scope. A failing QCOMPARE or QVERIFY returns
    // from the function, so a plain call at the end would be skipped and the locale would leak
    // into later tests.
    struct DefaultLocale {
      // A default-made QLocale is the current default, so this has to be built before setDefault
      // is called.
      QLocale kept;
      ~DefaultLocale() { QLocale::setDefault(kept); }
    } restored;
    // Set before the renderer makes the box, since a widget takes up the default locale when it is
    // created.
    QLocale::setDefault(QLocale(locale));
    KORQtRenderer renderer;
    Shown shown(DoubleSpinBox());
    QVERIFY(QTest::qWaitForWindowExposed(renderer.Attach(shown.window)));
    auto* box = As<QDoubleSpinBox>(renderer.WidgetFor(shown.control));
    QCOMPARE(box->text(), QString("2.50"));
    box->setFocus();
    // The '.' must be read as the decimal point under de_DE as well, where it is the group
    // separator.
    Retype("0.75", Qt::Key_Return)(box);
    QCOMPARE(As<KORVidCtlDoubleSpinBox>(shown.control)->GetValue(), 0.75);
    log.Take();
    events.Take();
  }

  // An action the toolkit refuses (outside the open modal dialog) shows as not taken.
  void aRefusedActionLeavesNoTrace() {
    KORQtRenderer renderer;
    Shown shown(new KORVidCtlCheckBox(nullptr, "Control"));
    // Shown in the toolkit but not attached to the renderer, so no Qt dialog blocks the key: the
    // refusal comes from the toolkit itself.
    Shown modal(Dialog());
    QVERIFY(QTest::qWaitForWindowExposed(renderer.Attach(shown.window)));
    auto* box = As<QCheckBox>(renderer.WidgetFor(shown.control));
    // Qt checks the box on its own first. The refresh after the action puts the toolkit's
    // unchecked state back, and cleanup confirms that no accepted action was logged.
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY(!box->isChecked());
    QVERIFY(!As<KORVidCtlCheckBox>(shown.control)->GetCheckState());
  }

  // Nor does a tree going away.
  void cleanup() {
    // QtTest runs this after each test and each data row, when the test's own objects are gone.
    QCOMPARE(log.Take(), std::vector<std::string>());
    QCOMPARE(events.Take(), std::vector<std::string>());
  }

  void aPersonsActionIsTheScriptCommand_data() {
    QTest::addColumn<int>("row");
    for (size_t i = 0; i < ActionCases().size(); ++i) QTest::newRow(ActionCases()[i].name) << static_cast<int>(i);
  }
  void aPersonsActionIsTheScriptCommand() {
    QFETCH(int, row);
    const ActionCase& c = ActionCases()[static_cast<size_t>(row)];
    // One after the other: a modal dialog refuses actions outside it.
    std::vector<std::string> personActions, scriptActions, personEvents, scriptEvents;
    std::string personState, scriptState;
    {
      KORQtRenderer renderer;
      Shown person(c.make());
      QWidget* window = renderer.Attach(person.window);
      // Simulated clicks and keys go to the real widget, so its window has to be laid out and on
      // screen before they are sent.
      QVERIFY(QTest::qWaitForWindowExposed(window));
      QWidget* widget = renderer.WidgetFor(person.control);
      QVERIFY(widget);
      // Building and showing the control may already have logged something; from here on the logs
      // hold what the person's action causes.
      log.Take();
      events.Take();
      c.person(widget);
      personActions = log.Take();
      personEvents = events.Take();
      // Read inside the block, while the control still exists: the end of the block destroys it.
      personState = State(person.control);
    }
    {
      // No renderer here: the script's side is the toolkit alone and serves as the measure for
      // what Qt passed on.
      Shown script(c.make());
      log.Take();
      events.Take();
      c.script(script.control);
      scriptActions = log.Take();
      scriptEvents = events.Take();
      scriptState = State(script.control);
    }
    // Two empty logs would compare equal, so a row whose command does nothing must fail here
    // instead of passing without proof.
    QVERIFY(!scriptActions.empty());
    QCOMPARE(personActions, scriptActions);
    QVERIFY(!scriptEvents.empty());
    // Actions, events and state are compared apart: the same action could still raise other
    // events, or an extra one, on its way through Qt.
    QCOMPARE(personEvents, scriptEvents);
    QCOMPARE(personState, scriptState);
  }

 private:
  ActionLog log;
  EventLog events;
};

// The .moc below is included because the class with Q_OBJECT is defined in a .cpp, where the build
// makes no separate moc source for it.
QTEST_MAIN(KORQtControlsTest)
#include "KORQtControlsTest.moc"
