#pragma once
// Every visible element. State lives here; renderers and bindings observe it through the
// widget's introspection adapter, which announces each real change of a published property.
//
// Ownership: a widget is born with one reference, its ownership reference. Placing it in a
// container (AppendChild: layouts, a control's template, a window's applicative widget) hands
// that reference to the container; a widget constructed with a parent widget is owned by it
// the same way. A widget nobody holds owns itself (windows, detached widgets) until its delayed
// destruction is performed.
//
// User actions (the User... entry points of the controls) are refused unless the widget can
// take them: not destroyed, effectively visible and enabled (its own flags and every
// ancestor's, tab pages included), and inside the topmost open modal dialog if there is one.
//
// Every change of a tree (a widget made, placed, taken out, destroyed, a published property
// changed) is announced to the observers registered through KORVidObservation.
#include <memory>
#include <vector>

#include "kor/KORBaseUnknown.h"
#include "kor/KORBaseUnknown_WR.h"
#include "kor/KORNameTable.h"
#include "kor/KORRef.h"
#include "kor/KORSYPIntrospectableAdapter.h"
#include "kor/KORString.h"
#include "kor/KORThinVector.h"
#include "kor/KORUnicodeString.h"
#include "kor/KORVidWidgetChildren.h"

class KORSYPEvent;
class KORSYPEventArgs;
class KORSYPEventHandler;
class KORSYPMetaClassBuilder;

class KORVidWidget : public KORBaseUnknown {
  KOR_DECLARE_METACLASS(KORVidWidget)
 public:
  explicit KORVidWidget(KORBaseUnknown* iParent = nullptr, const KORString& iName = KORString());

  const KORString& GetName() const { return *_name; }
  void SetName(const KORString& iName) { _name = &KORNameTable::Intern(iName.str()); }

  // The parent given at construction: a host command, a widget or null. Not owning unless it is
  // a widget, which then owns this one.
  KORBaseUnknown* GetParentCommand() const {
    if (_parentCommandIsParentWidget) return _parentWidget;
    return FindSeldom() ? FindSeldom()->parentCommand : nullptr;
  }
  void SetParentCommand(KORBaseUnknown* iParent);

  // Containment, in order. AppendChild takes over the child's ownership reference (and takes
  // the child out of its previous container); RemoveChild hands it back to the caller.
  KORVidWidget* GetParentWidget() const { return _parentWidget; }
  int GetChildCount() const { return static_cast<int>(_children.size()); }
  // Room for that many more, as a template about to place them asks.
  virtual void ReserveChildren(int iCount) { _children.reserve(_children.size() + static_cast<size_t>(iCount)); }
  KORVidWidget* GetChild(int iIndex) const;
  int IndexOfChild(const KORVidWidget* iChild) const;
  virtual void AppendChild(KORVidWidget* iChild);
  virtual KORVidWidget* RemoveChild(KORVidWidget* iChild);
  bool IsAncestorOf(const KORVidWidget* iWidget) const;

  void SetVisibleFlag(bool iVisible);
  bool GetVisibleFlag() const { return _visible; }
  void SetEnableFlag(bool iEnabled);
  bool GetEnableFlag() const { return _enabled; }
  void SetLayoutWhenUnvisibleFlag(bool iLayout);
  bool GetLayoutWhenUnvisibleFlag() const { return _layoutWhenUnvisible; }
  void SetShortHelp(const KORUnicodeString& iText);
  const KORUnicodeString& GetShortHelp() const { return _rare ? _rare->shortHelp : NoText(); }
  void SetLongHelp(const KORUnicodeString& iText);
  const KORUnicodeString& GetLongHelp() const { return _rare ? _rare->longHelp : NoText(); }
  // What names the control to a person who cannot see it (a screen reader): a label widget
  // beside it, whose text follows, or else a text of its own. Either change is told to the
  // renderers (KORVidWidgetObserver) as "Label". Not published, so not announced to bindings:
  // templates give it with their label attribute.
  void SetLabelWidget(KORVidWidget* iLabel);
  KORVidWidget* GetLabelWidget() const { return static_cast<KORVidWidget*>(_labelWidget.Peek()); }
  void SetLabel(const KORUnicodeString& iText);
  const KORUnicodeString& GetLabel() const { return FindSeldom() ? FindSeldom()->label : NoText(); }
  void SetMinimumSize(int iWidth, int iHeight);
  int GetMinimumWidth() const { return FindSeldom() ? FindSeldom()->minWidth : 0; }
  int GetMinimumHeight() const { return FindSeldom() ? FindSeldom()->minHeight : 0; }

  // Whether a child is shown by this container (a tab shows only its selected page).
  virtual bool IsChildShown(const KORVidWidget* iChild) const;
  bool IsEffectivelyVisible() const;
  bool IsEffectivelyEnabled() const;
  bool CanTakeUserAction() const;

  // Windows end the ancestor walks and take part in the modal rule.
  virtual bool IsWindow() const { return false; }
  virtual bool BlocksOtherWindows() const { return false; }
  const KORVidWidget* GetWindow() const;
  static void RegisterWindow(KORVidWidget* iWindow);
  static void UnregisterWindow(KORVidWidget* iWindow);
  static std::vector<KORVidWidget*> GetWindows();
  static KORVidWidget* GetBlockingWindow();

  // Handlers run in binding order; the widget keeps its own reference to each.
  void AddHandler(KORSYPEvent* iEvent, KORSYPEventHandler* iHandler);
  int GetHandlerCount(KORSYPEvent* iEvent) const;
  // Synchronous and re-entrant. False only when refused (null arguments, or arguments without
  // an event); true when no handler is bound. Installed KORSYPEventHooks see the event first.
  bool Dispatch(KORSYPEventArgs* iArgs);
  bool Dispatch(const KORRef<KORSYPEventArgs>& iArgs) { return Dispatch(iArgs.get()); }
  // Makes fresh arguments for the event and dispatches them.
  bool DispatchEvent(KORSYPEvent* iEvent);

  // Null only for a class with no builder anywhere in its chain.
  virtual KORSYPIntrospectableAdapter* GetIntrospectableAdapter();
  // Has bound widgets read the property again. Skipped before anything asked for the adapter (no
  // listener can exist yet); "Bad Introspectable implementation!" when it could not be obtained.
  void NotifyProperty(const char* iName);

  virtual void RequestDelayedDestruction();
  bool IsDestructionRequested() const { return _destructionRequested; }

  // Resource (and message catalog) name at a level of the class chain; null ends the chain.
  virtual const char* GetResourceFilename(int iLevel) const;

  // The control's value for text dumps; empty for widgets without one.
  virtual KORUnicodeString GetDumpValue() const { return KORUnicodeString(); }

  static KORSYPMetaClassBuilder* CreateSYPMetaClassBuilder();

  // Called by the destruction queue: gives up the ownership reference (from the container or
  // from the widget itself).
  void ReleaseOwnership();
  // Gives up the creation reference of a widget no container took (a placed one belongs to its
  // container); for the owner of a widget it made for a template that may never place it.
  static void ReleaseUnplaced(KORVidWidget* iWidget);

 protected:
  ~KORVidWidget() override;

 private:
  // Tells the renderers of a change (its first half of NotifyProperty), also of one the class
  // does not publish; skipped once destruction has started.
  void TellObservers(const char* iName);
  // Links the child last, without announcing it; false when it cannot be placed or is here.
  bool Link(KORVidWidget* iChild);
  // Every change of the container goes here: a parent command that was the container stays.
  void SetParentWidget(KORVidWidget* iParent) {
    if (_parentCommandIsParentWidget && iParent != _parentWidget) KeepParentCommand();
    _parentWidget = iParent;
  }
  void KeepParentCommand();

  // What few widgets of a panel set, made at the first set: a panel has hundreds of widgets.
  // Fewer still set a label text or a minimum size, or have a parent command that is not their
  // container (a templated widget has none; a widget made with a parent widget has that one).
  struct SeldomState {
    KORUnicodeString label;
    int minWidth = 0;
    int minHeight = 0;
    KORBaseUnknown* parentCommand = nullptr;
  };
  struct RareState {
    KORUnicodeString shortHelp;
    KORUnicodeString longHelp;
    std::unique_ptr<SeldomState> seldom;
  };
  static const KORUnicodeString& NoText();
  RareState& Rare();
  SeldomState& Seldom();
  const SeldomState* FindSeldom() const { return _rare ? _rare->seldom.get() : nullptr; }

  struct HandlerBinding {
    KORSYPEvent* event;
    KORSYPEventHandler* handler;
  };

  // One byte, first: it fits in the room the base class leaves after its counts.
  bool _adapterLookedUp : 1 = false;
  bool _visible : 1 = true;
  bool _enabled : 1 = true;
  bool _layoutWhenUnvisible : 1 = true;
  bool _destructionRequested : 1 = false;
  bool _ownershipReleased : 1 = false;
  bool _parentCommandIsParentWidget : 1 = false;
  const KORString* _name;  // shared by every widget of that name
  KORVidWidget* _parentWidget = nullptr;
  KORVidWidgetChildren _children;
  KORThinVector<HandlerBinding> _handlers;
  // Inside: every templated widget has one; without a builder until looked up, or when none exists.
  KORSYPIntrospectableAdapter _adapter{this, nullptr};
  KORBaseUnknown_WR _labelWidget;
  std::unique_ptr<RareState> _rare;
};
