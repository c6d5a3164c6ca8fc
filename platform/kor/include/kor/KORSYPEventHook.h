#pragma once
// A process-wide observer of every event raised through the toolkit's event mechanism
// (KORVidWidget::Dispatch, and so DispatchEvent): the toolkit controls' own events and every
// event the widgets built on them raise. Hosts use it to log or show what happened without
// binding handlers (which would change what the widgets see).
//
// - A hook sees an event before the sender's handlers run, so nested events raised by those
//   handlers come after it: the order seen is the order raised. A refused dispatch (no
//   arguments, or arguments without an event) is not seen.
// - Hooks run in installation order. A hook may install or remove hooks, itself included, and
//   may dispatch; a hook removed meanwhile is not called again, one installed meanwhile sees
//   the next event.
// - The sender's class is its meta-class name (GetMetaObject()->GetName()); naming its path is
//   the host's business (the hook gets the widget itself, alive for the whole call).
// - Hooks are not owned; remove one before destroying it. With none installed a dispatch pays one
//   call that tests a counter.
class KORSYPEvent;
class KORSYPEventArgs;
class KORVidWidget;

class KORSYPEventHook {
 public:
  virtual void EventRaised(KORVidWidget& iSender, KORSYPEvent& iEvent, KORSYPEventArgs& iArgs) = 0;

  // Installing an installed hook, or removing one that is not, changes nothing.
  static void Install(KORSYPEventHook* iHook);
  static void Remove(KORSYPEventHook* iHook);

  static bool AnyInstalled();
  // Called by the dispatch before the handlers run.
  static void NotifyRaised(KORVidWidget& iSender, KORSYPEvent& iEvent, KORSYPEventArgs& iArgs);

 protected:
  virtual ~KORSYPEventHook() = default;
};
