/*
 * Forms the base of the widgets: it links parents and children, stores flags and texts, lists
 * windows and delivers events. A container holds a linked child's ownership reference without
 * adding one, and gives it up in its destructor unless ReleaseOwnership did so before. Setters
 * store a value first, then tell observers and, once an adapter was asked for, its listeners.
 * Questions about visibility, enabling and user actions are answered by walking up the parents, so
 * the links must stay free of cycles.
 */
#include "kor/KORVidWidget.h"

#include <algorithm>

#include "kor/KORDelayedDestruction.h"
#include "kor/KORDictionary.h"
#include "kor/KORFailureReport.h"
#include "kor/KORRef.h"
#include "kor/KORSYPEventArgs.h"
#include "kor/KORSYPEventHandler.h"
#include "kor/KORSYPEventHook.h"
#include "kor/KORSYPIntrospectableAdapter.h"
#include "kor/KORSYPMetaClassBuilder.h"
#include "kor/KORVidObservation.h"

KOR_DEFINE_METACLASS(KORVidWidget, KORBaseUnknown, "KOR")

namespace {
std::vector<KORVidWidget*>& Windows() {
  static std::vector<KORVidWidget*> windows;
  return windows;
}
[[maybe_unused]] const bool kBuilderRegistered =
    (KORDictionary::Register("KORVidWidgetSYPMetaClassBuilder", &KORVidWidget::CreateSYPMetaClassBuilder), true);
}  // namespace

KORSYPMetaClassBuilder* KORVidWidget::CreateSYPMetaClassBuilder() {
  auto* builder = new KORSYPMetaClassBuilder("KORVidWidget", "");
  builder->AddProperty<KORVidWidget>("Name", &KORVidWidget::GetName);
  builder->AddProperty<KORVidWidget>("Visible", &KORVidWidget::GetVisibleFlag, &KORVidWidget::SetVisibleFlag);
  builder->AddProperty<KORVidWidget>("Enabled", &KORVidWidget::GetEnableFlag, &KORVidWidget::SetEnableFlag);
  builder->AddProperty<KORVidWidget>("LayoutWhenUnvisible", &KORVidWidget::GetLayoutWhenUnvisibleFlag,
                                     &KORVidWidget::SetLayoutWhenUnvisibleFlag);
  builder->AddProperty<KORVidWidget>("ShortHelp", &KORVidWidget::GetShortHelp, &KORVidWidget::SetShortHelp);
  builder->AddProperty<KORVidWidget>("LongHelp", &KORVidWidget::GetLongHelp, &KORVidWidget::SetLongHelp);
  // Width and height share one setter, so the side that is not being set is passed back with its
  // current value.
  builder->AddProperty<KORVidWidget>("MinimumWidth", &KORVidWidget::GetMinimumWidth, [](KORVidWidget* w, int width) {
    w->SetMinimumSize(width, w->GetMinimumHeight());
  });
  builder->AddProperty<KORVidWidget>("MinimumHeight", &KORVidWidget::GetMinimumHeight, [](KORVidWidget* w, int height) {
    w->SetMinimumSize(w->GetMinimumWidth(), height);
  });
  builder->SetCreateFunction([]() -> KORBaseUnknown* { return new KORVidWidget(); });
  return builder;
}

KORVidWidget::KORVidWidget(KORBaseUnknown* iParent, const KORString& iName)
    : _name(&KORNameTable::Intern(iName.str())) {
  auto* owner = KORCast<KORVidWidget>(iParent);
  // A parent widget becomes the container as well, and a flag records it as parent command without
  // allocating the seldom state. Another kind of parent is stored as command only. Link is called
  // instead of AppendChild, so observers hear of a creation and not of a placement.
  if (owner && owner->Link(this))
    _parentCommandIsParentWidget = true;
  else if (iParent)
    Seldom().parentCommand = iParent;
  if (KORVidObservation::IsObserved()) KORVidObservation::AnnounceCreated(this);
}

KORVidWidget::~KORVidWidget() {
  if (KORVidObservation::IsObserved()) KORVidObservation::AnnounceDestroying(this);
  // The window list holds plain pointers, so this one has to leave it before the memory goes; for
  // a widget that is not listed nothing happens.
  UnregisterWindow(this);
  // Taken out first: releasing a child must not find it here.
  const std::vector<KORVidWidget*> children(_children.begin(), _children.end());
  _children.clear();
  for (KORVidWidget* child : children) {
    // A child kept alive by other references must not go on pointing to this widget as its
    // command.
    if (child->GetParentCommand() == this) child->SetParentCommand(nullptr);
    child->SetParentWidget(nullptr);
    // Its ownership reference is given up right here: a destruction still queued for the child
    // must not give it up a second time.
    child->_ownershipReleased = true;
  }
  // A separate loop, because a release may destroy a child and run its code; by now its siblings
  // are detached as well.
  for (KORVidWidget* child : children) child->Release();
  // Gives back the references taken in AddHandler.
  for (auto& binding : _handlers) binding.handler->Release();
}

KORVidWidget* KORVidWidget::GetChild(int iIndex) const {
  if (iIndex < 0 || iIndex >= GetChildCount()) return nullptr;
  return _children[static_cast<size_t>(iIndex)];
}

int KORVidWidget::IndexOfChild(const KORVidWidget* iChild) const {
  auto it = std::find(_children.begin(), _children.end(), iChild);
  return it == _children.end() ? -1 : static_cast<int>(it - _children.begin());
}

void KORVidWidget::AppendChild(KORVidWidget* iChild) {
  if (Link(iChild) && KORVidObservation::IsObserved()) KORVidObservation::AnnounceChildPlaced(this, iChild);
}

bool KORVidWidget::Link(KORVidWidget* iChild) {
  // Refusing itself and its ancestors keeps the tree free of cycles, without which the loops over
  // _parentWidget would not end.
  if (!iChild || iChild == this || iChild->IsAncestorOf(this)) return false;
  // Keeps a child from being listed twice in the same container.
  if (iChild->_parentWidget == this) return false;
  // A widget has one container at a time. Leaving the old one releases nothing, so the ownership
  // reference moves along to the new one.
  if (KORVidWidget* previous = iChild->_parentWidget) previous->RemoveChild(iChild);
  iChild->SetParentWidget(this);
  _children.push_back(iChild);
  return true;
}

// Only unlinks: the child's reference is not released, and the caller has to place the child again
// or release it. Null means it was not a child of this widget.
KORVidWidget* KORVidWidget::RemoveChild(KORVidWidget* iChild) {
  auto it = std::find(_children.begin(), _children.end(), iChild);
  if (it == _children.end()) return nullptr;
  _children.erase(it);
  iChild->SetParentWidget(nullptr);
  if (KORVidObservation::IsObserved()) KORVidObservation::AnnounceChildRemoved(this, iChild);
  return iChild;
}

// Writes the current container down as parent command, replacing both the flag and a command
// stored earlier.
void KORVidWidget::KeepParentCommand() {
  _parentCommandIsParentWidget = false;
  Seldom().parentCommand = _parentWidget;
}

void KORVidWidget::SetParentCommand(KORBaseUnknown* iParent) {
  _parentCommandIsParentWidget = false;
  // A null command needs storing only where the seldom state exists; otherwise a block would be
  // allocated just to hold nothing.
  if (iParent || FindSeldom()) Seldom().parentCommand = iParent;
}

bool KORVidWidget::IsAncestorOf(const KORVidWidget* iWidget) const {
  // Starts at the parent, so a widget does not count as its own ancestor, and null gives false.
  for (const KORVidWidget* w = iWidget ? iWidget->_parentWidget : nullptr; w; w = w->_parentWidget)
    if (w == this) return true;
  return false;
}

void KORVidWidget::SetVisibleFlag(bool iVisible) {
  if (_visible == iVisible) return;
  _visible = iVisible;
  NotifyProperty("Visible");
}

void KORVidWidget::SetEnableFlag(bool iEnabled) {
  if (_enabled == iEnabled) return;
  _enabled = iEnabled;
  NotifyProperty("Enabled");
}

void KORVidWidget::SetLayoutWhenUnvisibleFlag(bool iLayout) {
  if (_layoutWhenUnvisible == iLayout) return;
  _layoutWhenUnvisible = iLayout;
  NotifyProperty("LayoutWhenUnvisible");
}

const KORUnicodeString& KORVidWidget::NoText() {
  static const KORUnicodeString empty;
  return empty;
}

// Allocates on first use, so call it to write; calling it just to read would create the block for
// nothing.
KORVidWidget::RareState& KORVidWidget::Rare() {
  if (!_rare) _rare = std::make_unique<RareState>();
  return *_rare;
}

// Lives inside the rare state, so a first call may allocate both blocks.
KORVidWidget::SeldomState& KORVidWidget::Seldom() {
  RareState& rare = Rare();
  if (!rare.seldom) rare.seldom = std::make_unique<SeldomState>();
  return *rare.seldom;
}

void KORVidWidget::SetShortHelp(const KORUnicodeString& iText) {
  if (GetShortHelp() == iText) return;
  Rare().shortHelp = iText;
  NotifyProperty("ShortHelp");
}

void KORVidWidget::SetLongHelp(const KORUnicodeString& iText) {
  if (GetLongHelp() == iText) return;
  Rare().longHelp = iText;
  NotifyProperty("LongHelp");
}

void KORVidWidget::SetLabelWidget(KORVidWidget* iLabel) {
  if (GetLabelWidget() == iLabel) return;
  _labelWidget = KORBaseUnknown_WR(iLabel);
  // Label is not among the properties the builder lists, so observers are told but the adapter is
  // not.
  TellObservers("Label");
}

void KORVidWidget::SetLabel(const KORUnicodeString& iText) {
  if (GetLabel() == iText) return;
  Seldom().label = iText;
  TellObservers("Label");
}

void KORVidWidget::SetMinimumSize(int iWidth, int iHeight) {
  // Both comparisons come before the writes, and both writes before the notices, so a listener for
  // one side already reads the new value of the other. Going from 100x20 to 100x30 notifies
  // MinimumHeight alone.
  const bool widthChanged = GetMinimumWidth() != iWidth;
  const bool heightChanged = GetMinimumHeight() != iHeight;
  if (!widthChanged && !heightChanged) return;
  SeldomState& seldom = Seldom();
  seldom.minWidth = iWidth;
  seldom.minHeight = iHeight;
  if (widthChanged) NotifyProperty("MinimumWidth");
  if (heightChanged) NotifyProperty("MinimumHeight");
}

bool KORVidWidget::IsChildShown(const KORVidWidget*) const { return true; }

bool KORVidWidget::IsEffectivelyVisible() const {
  const KORVidWidget* child = nullptr;
  for (const KORVidWidget* w = this; w; child = w, w = w->_parentWidget) {
    if (!w->_visible) return false;
    // The child is the widget visited just before, so a container can hide one of its children
    // although that child's own flag says visible.
    if (child && !w->IsChildShown(child)) return false;
    // The walk stops at the nearest window: a hidden widget above that window does not hide what
    // is inside it. Without a window it runs to the root.
    if (w->IsWindow()) return true;
  }
  return true;
}

bool KORVidWidget::IsEffectivelyEnabled() const {
  for (const KORVidWidget* w = this; w; w = w->_parentWidget) {
    if (!w->_enabled) return false;
    // As with visibility, a disabled widget above the nearest window has no effect.
    if (w->IsWindow()) return true;
  }
  return true;
}

const KORVidWidget* KORVidWidget::GetWindow() const {
  for (const KORVidWidget* w = this; w; w = w->_parentWidget)
    if (w->IsWindow()) return w;
  return nullptr;
}

bool KORVidWidget::CanTakeUserAction() const {
  if (_destructionRequested || !IsEffectivelyVisible() || !IsEffectivelyEnabled()) return false;
  const KORVidWidget* blocking = GetBlockingWindow();
  // While a window blocks the others, the action must be on that window or somewhere below it,
  // which includes windows nested in it.
  return !blocking || blocking == this || blocking->IsAncestorOf(this);
}

void KORVidWidget::RegisterWindow(KORVidWidget* iWindow) {
  // Registering again neither duplicates the entry nor moves it to the end, and GetBlockingWindow
  // depends on that order.
  if (iWindow && std::find(Windows().begin(), Windows().end(), iWindow) == Windows().end())
    Windows().push_back(iWindow);
}

void KORVidWidget::UnregisterWindow(KORVidWidget* iWindow) {
  auto& windows = Windows();
  windows.erase(std::remove(windows.begin(), windows.end(), iWindow), windows.end());
}

std::vector<KORVidWidget*> KORVidWidget::GetWindows() { return Windows(); }

KORVidWidget* KORVidWidget::GetBlockingWindow() {
  const auto& windows = Windows();
  // Searched from the latest registration: of two blocking windows the later one wins. One already
  // asked to be destroyed stops blocking at once, even while it is still listed.
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if ((*it)->BlocksOtherWindows() && !(*it)->_destructionRequested) return *it;
  return nullptr;
}

void KORVidWidget::AddHandler(KORSYPEvent* iEvent, KORSYPEventHandler* iHandler) {
  if (!iEvent || !iHandler) return;
  iHandler->AddRef();
  // Binding the same handler twice stores it twice, so it is invoked twice for one event.
  _handlers.push_back({iEvent, iHandler});
}

int KORVidWidget::GetHandlerCount(KORSYPEvent* iEvent) const {
  return static_cast<int>(std::count_if(_handlers.begin(), _handlers.end(),
                                        [iEvent](const HandlerBinding& b) { return b.event == iEvent; }));
}

bool KORVidWidget::Dispatch(KORSYPEventArgs* iArgs) {
  if (!iArgs || !iArgs->GetEvent()) return false;
  KORSYPEvent* event = iArgs->GetEvent();
  // Handlers may bind more handlers or destroy the widget's owner meanwhile.
  KORRef<KORVidWidget> keepSelf = KORRef<KORVidWidget>::Share(this);
  KORRef<KORSYPEventArgs> keepArgs = KORRef<KORSYPEventArgs>::Share(iArgs);
  if (KORSYPEventHook::AnyInstalled()) KORSYPEventHook::NotifyRaised(*this, *event, *iArgs);
  // Handlers are collected with their references before the first one runs. One bound during this
  // dispatch is not called until the next, and growth of _handlers cannot disturb the loop that
  // invokes them.
  std::vector<KORRef<KORSYPEventHandler>> snapshot;
  for (const auto& binding : _handlers)
    if (binding.event == event) snapshot.push_back(KORRef<KORSYPEventHandler>::Share(binding.handler));
  for (const auto& handler : snapshot) handler->Invoke(this, iArgs);
  // True says that the event was sent out, even if no handler was bound to it.
  return true;
}

bool KORVidWidget::DispatchEvent(KORSYPEvent* iEvent) {
  if (!iEvent) return false;
  KORRef<KORSYPEventArgs> args = KORRef<KORSYPEventArgs>::Adopt(new KORSYPEventArgs(iEvent));
  return Dispatch(args.get());
}

KORSYPIntrospectableAdapter* KORVidWidget::GetIntrospectableAdapter() {
  if (!_adapterLookedUp) {
    _adapterLookedUp = true;
    // Climbs from the widget's actual class to the first base with a registered builder. The
    // search is made once, and a failure is remembered too, so later calls keep answering null.
    for (const KORMetaClass* meta = GetMetaObject(); meta; meta = meta->GetBase()) {
      if (const KORSYPMetaClassBuilder* builder = KORDictionary::GetBuilder(meta)) {
        _adapter.SetBuilder(builder);
        break;
      }
    }
  }
  return _adapter.GetBuilder() ? &_adapter : nullptr;
}

void KORVidWidget::TellObservers(const char* iName) {
  if (GetRefCount() > 0 && KORVidObservation::IsObserved()) KORVidObservation::AnnouncePropertyChanged(this, iName);
}

void KORVidWidget::NotifyProperty(const char* iName) {
  if (GetRefCount() <= 0) return;  // nothing may read a widget whose destruction has started
  TellObservers(iName);
  // Nobody can listen before the adapter was asked for; looking it up now, from a constructor,
  // would settle it on a base class's builder.
  if (!_adapterLookedUp) return;
  KORSYPIntrospectableAdapter* adapter = GetIntrospectableAdapter();
  if (!adapter) {
    KOR_REPORT("Bad Introspectable implementation!");
    return;
  }
  adapter->DispatchModifyProperty(iName);
}

void KORVidWidget::RequestDelayedDestruction() {
  // Set before queuing, so the widget refuses user actions and stops blocking other windows while
  // it waits.
  _destructionRequested = true;
  KORDelayedDestruction::Request(this);
}

const char* KORVidWidget::GetResourceFilename(int) const { return nullptr; }

void KORVidWidget::ReleaseUnplaced(KORVidWidget* iWidget) {
  // A widget that has found a container is left alone, since the container now holds its ownership
  // reference.
  if (iWidget && !iWidget->_parentWidget) iWidget->ReleaseOwnership();
}

void KORVidWidget::ReleaseOwnership() {
  if (_ownershipReleased) return;
  // Marked before the release, which may destroy this object; a second call that arrives meanwhile
  // returns at once.
  _ownershipReleased = true;
  if (KORVidWidget* container = _parentWidget) {
    // Released only if the container really let go of it. Afterwards no member may be touched, as
    // the widget may be gone.
    if (container->RemoveChild(this)) Release();
    return;
  }
  Release();
}
