/*
 * Gives scripts their hold on widgets: reading, writing and checking properties, dumping a tree,
 * and acting as a user would. A command resolves its path to a widget, the action commands then
 * cast it to the control type they need, and the control itself says whether it takes the action.
 * A wrong path, type or refused action is a command error; a check that does not hold is an
 * expectation failure. The path roots for dialogs and windows are made here too, so that a path
 * and the name of a window lead to each other.
 */
#include "VqmWidgetCommands.h"

#include <ostream>

#include "VqmCommandError.h"
#include "VqmCommandTable.h"
#include "VqmExpectationFailure.h"
#include "VqmScriptArgs.h"
#include "VqmSession.h"
#include "VqmValueText.h"
#include "VqmWidgetState.h"
#include "kor/KORSYPIntrospectableAdapter.h"
#include "kor/KORVidCtlButton.h"
#include "kor/KORVidCtlCheckBox.h"
#include "kor/KORVidCtlDoubleSpinBox.h"
#include "kor/KORVidCtlLineEditor.h"
#include "kor/KORVidCtlSimpleCombo.h"
#include "kor/KORVidCtlSlider.h"
#include "kor/KORVidCtlSpinBox.h"
#include "kor/KORVidCtlTab.h"
#include "kor/KORVidFraDialog.h"
#include "kor/KORVidTreeDump.h"

namespace {
using Args = VqmCommandTable::Arguments;

using A = VqmScriptArgs;

// Casts the widget or stops the command with a text naming both the actual and the wanted class,
// so callers can use the result without a null check.
template <class T>
T* Expect(KORVidWidget* widget, const std::string& path) {
  T* typed = KORCast<T>(widget);
  if (!typed) throw VqmCommandError(path + " is a " + widget->IsA() + ", not a " + T::ClassMetaObject()->GetName());
  return typed;
}

// The User... calls answer false when the control does not take the action; this makes that a
// failed line instead of a silent no-op.
void Act(bool accepted, const std::string& path) {
  if (!accepted) throw VqmCommandError("user action refused on " + path);
}

// Finds a shown window by name and class. Hidden windows and those already asked to go are passed
// over, so a path does not lead to a window that is about to vanish.
KORVidWidget* FindWindow(const char* className, const std::string& name) {
  const auto windows = KORVidWidget::GetWindows();
  // Searched from the back, so of several windows with the same name the last in the list is
  // found.
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    KORVidWidget* window = *it;
    const KORMetaClass* meta = KORMetaClass::Find(className);
    if (window->GetName().str() == name && window->IsAKindOf(meta) && !window->IsDestructionRequested() &&
        window->GetVisibleFlag())
      return window;
  }
  return nullptr;
}

void Get(VqmSession& session, const Args& args) {
  A::Need(args, 2, "get PATH PROPERTY");
  KORVidWidget* widget = session.Paths().Resolve(args[0]);
  session.Out() << args[0] << " " << args[1] << " = " << VqmValueText::Print(VqmWidgetState::Read(widget, args[1]))
                << "\n";
}

// Writes the property through the adapter and not as a user action, so whether a user could make
// the change is not asked. States that "get" can read without a property of that name, such as
// ChildCount, cannot be written.
void Set(VqmSession& session, const Args& args) {
  A::Need(args, 3, "set PATH PROPERTY VALUE");
  KORVidWidget* widget = session.Paths().Resolve(args[0]);
  KORSYPIntrospectableAdapter* adapter = widget->GetIntrospectableAdapter();
  if (!adapter || !adapter->FindProperty(args[1]))
    throw VqmCommandError(args[0] + " has no property '" + args[1] + "'");
  // The value goes over as text whatever the property's type; a text the property does not take
  // comes back as false.
  if (!adapter->SetProperty(args[1], KORSYPValue(KORUnicodeString(args[2]))))
    throw VqmCommandError("cannot write '" + args[2] + "' to " + args[0] + " " + args[1]);
}

void ExpectWidget(VqmSession& session, const Args& args) {
  A::Need(args, 3, "expect PATH PROPERTY VALUE");
  KORVidWidget* widget = session.Paths().Resolve(args[0]);
  const KORSYPValue value = VqmWidgetState::Read(widget, args[1]);
  if (!VqmValueText::Matches(value, args[2]))
    throw VqmExpectationFailure(args[0] + " " + args[1] + " = " + VqmValueText::Print(value));
}

// Find gives null for a missing widget, which is the passing case here. An unknown root word still
// throws inside it, so a misspelt root fails the line instead of passing as absent.
void ExpectAbsent(VqmSession& session, const Args& args) {
  A::Need(args, 1, "expect-absent PATH");
  if (KORVidWidget* widget = session.Paths().Find(args[0]))
    throw VqmExpectationFailure(args[0] + " names a " + widget->IsA());
}

void Tree(VqmSession& session, const Args& args) {
  A::Need(args, 1, "tree PATH");
  session.Out() << KORVidTreeDump::Dump(session.Paths().Resolve(args[0]));
}
}  // namespace

void VqmWidgetCommands::Register(VqmCommandTable& ioTable) {
  ioTable.Add("get", Get);
  ioTable.Add("set", Set);
  ioTable.Add("expect", ExpectWidget);
  ioTable.Add("expect-absent", ExpectAbsent);
  ioTable.Add("tree", Tree);
  ioTable.Add("select", [](VqmSession& s, const Args& a) {
    A::Need(a, 2, "select PATH INDEX");
    Act(Expect<KORVidCtlSimpleCombo>(s.Paths().Resolve(a[0]), a[0])->UserSelect(A::Int(a[1])), a[0]);
  });
  ioTable.Add("check", [](VqmSession& s, const Args& a) {
    A::Need(a, 2, "check PATH on|off");
    KORVidWidget* widget = s.Paths().Resolve(a[0]);
    const bool on = A::OnOff(a[1]);
    // Check boxes are tried first and take the wanted state directly; other widgets must be
    // buttons, which can only be clicked.
    if (auto* box = KORCast<KORVidCtlCheckBox>(widget)) return Act(box->UserCheck(on), a[0]);
    auto* button = Expect<KORVidCtlButton>(widget, a[0]);
    // A click on a button already in the wanted state could turn it the other way, so none is
    // sent. The line still fails if a user could not act on the button: "check PATH on" is refused
    // for a disabled one even when it is on.
    if (button->GetCheckState() == on) return Act(button->CanTakeUserAction(), a[0]);
    Act(button->UserClick(), a[0]);
  });
  ioTable.Add("slide", [](VqmSession& s, const Args& a) {
    A::Need(a, 2, "slide PATH POSITION");
    Act(Expect<KORVidCtlSlider>(s.Paths().Resolve(a[0]), a[0])->UserSlide(A::Int(a[1])), a[0]);
  });
  ioTable.Add("spin", [](VqmSession& s, const Args& a) {
    A::Need(a, 2, "spin PATH VALUE");
    KORVidWidget* widget = s.Paths().Resolve(a[0]);
    // An integer spin box takes the word as an integer; for anything else it is parsed as a double
    // before the type is checked, so a bad number is reported ahead of a wrong widget.
    if (auto* spin = KORCast<KORVidCtlSpinBox>(widget)) return Act(spin->UserSpin(A::Int(a[1])), a[0]);
    double value = 0;
    if (!KORUnicodeString(a[1]).ConvertToNum(value, "%le")) throw VqmCommandError("not a number: '" + a[1] + "'");
    Act(Expect<KORVidCtlDoubleSpinBox>(widget, a[0])->UserSpin(value), a[0]);
  });
  ioTable.Add("type", [](VqmSession& s, const Args& a) {
    A::Need(a, 2, "type PATH TEXT");
    Act(Expect<KORVidCtlLineEditor>(s.Paths().Resolve(a[0]), a[0])->UserType(a[1]), a[0]);
  });
  ioTable.Add("click", [](VqmSession& s, const Args& a) {
    A::Need(a, 1, "click PATH");
    Act(Expect<KORVidCtlButton>(s.Paths().Resolve(a[0]), a[0])->UserClick(), a[0]);
  });
  ioTable.Add("tab", [](VqmSession& s, const Args& a) {
    A::Need(a, 2, "tab PATH INDEX");
    Act(Expect<KORVidCtlTab>(s.Paths().Resolve(a[0]), a[0])->UserSelectTab(A::Int(a[1])), a[0]);
  });
  ioTable.Add("accept", [](VqmSession& s, const Args& a) {
    A::Need(a, 1, "accept PATH");
    Act(Expect<KORVidFraDialog>(s.Paths().Resolve(a[0]), a[0])->UserPressButton(KORVidFraDialog::AcceptButton), a[0]);
  });
  ioTable.Add("reject", [](VqmSession& s, const Args& a) {
    A::Need(a, 1, "reject PATH");
    Act(Expect<KORVidFraDialog>(s.Paths().Resolve(a[0]), a[0])->UserPressButton(KORVidFraDialog::RejectButton), a[0]);
  });
  ioTable.Add("enter", [](VqmSession& s, const Args& a) {
    A::Need(a, 1, "enter PATH");
    Act(Expect<KORVidFraDialog>(s.Paths().Resolve(a[0]), a[0])->UserEnter(), a[0]);
  });
  ioTable.Add("escape", [](VqmSession& s, const Args& a) {
    A::Need(a, 1, "escape PATH");
    Act(Expect<KORVidFraDialog>(s.Paths().Resolve(a[0]), a[0])->UserEscape(), a[0]);
  });
}

void VqmWidgetCommands::AddRoots(VqmWidgetPaths& ioPaths) {
  // Makes a root whose two functions are each other's inverse. They keep the bare pointers long
  // after AddRoots has returned, so pass string literals only.
  auto byClass = [](const char* className, const char* prefix) {
    return VqmWidgetPaths::Root{
        prefix, true, [className](const std::string& name) { return FindWindow(className, name); },
        [className, prefix](const KORVidWidget* window) {
          const KORMetaClass* meta = KORMetaClass::Find(className);
          // A window gets a name only if looking that name up leads back to it. With two shown
          // windows named "main", the last listed is "window:main" and the other gets an empty
          // string, which PathOf takes as not claimed by this root.
          return window->IsAKindOf(meta) && FindWindow(className, window->GetName().str()) == window
                     ? prefix + window->GetName().str()
                     : std::string();
        }};
  };
  // Order matters: PathOf takes the first root that gives a name, so a dialog that also counts as
  // a KORVidFraWindow is still called "dialog:".
  ioPaths.AddRoot(byClass("KORVidFraDialog", "dialog:"));
  ioPaths.AddRoot(byClass("KORVidFraWindow", "window:"));
}
