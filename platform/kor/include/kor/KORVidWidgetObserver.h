#pragma once
// Told synchronously of every change of the widget trees, so that a renderer (the Qt front end)
// can mirror the headless widgets. Registered process-wide through a KORVidObservation; every
// method does nothing unless overridden.
//
// - WidgetCreated: sent from the base constructor, before the widget's own class is built, so
//   only its address and its parent widget may be used; its class and the state its constructors
//   set are known once the construction has returned. A widget made with a parent widget is
//   already that parent's last child (no ChildPlaced for it).
// - WidgetDestroying: sent when the destruction reaches the base part, before the children are
//   given up; the widget may then only be used as an address.
// - ChildPlaced: a whole widget was appended to a container, or a child already there was placed
//   again with new layout constraints (which it then carries). ChildRemoved: taken out, not
//   destroyed.
// - PropertyChanged: a published property of the widget really changed, by its introspection
//   name ("Visible", "Enabled", "ShortHelp", "Items", "SelectedIndex", "DisplayText", "Position",
//   "Value", "Minimum", "Maximum", "Decimals", "Text", "TextColor", "CheckState", "CheckMode",
//   "Headers", "Title", "Resizable", "Compact", "StandardButtons", "Modal" ...). Nothing is sent
//   for a widget whose destruction has started.
class KORVidWidget;

class KORVidWidgetObserver {
 public:
  virtual ~KORVidWidgetObserver() = default;

  virtual void WidgetCreated(KORVidWidget* /*iWidget*/) {}
  virtual void WidgetDestroying(KORVidWidget* /*iWidget*/) {}
  virtual void ChildPlaced(KORVidWidget* /*iParent*/, KORVidWidget* /*iChild*/) {}
  virtual void ChildRemoved(KORVidWidget* /*iParent*/, KORVidWidget* /*iChild*/) {}
  virtual void PropertyChanged(KORVidWidget* /*iWidget*/, const char* /*iName*/) {}
};
