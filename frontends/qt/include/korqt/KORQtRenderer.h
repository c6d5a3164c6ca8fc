#pragma once
// Shows toolkit widget trees as live Qt 6 Widgets and hands a person's actions back to the
// toolkit through its user-action entry points (the same ones the vqm script commands use).
//
// Attach a toolkit window (or any widget, to embed its Qt widget in a host layout): its whole
// tree is mirrored, and stays in step as the toolkit changes it. A toolkit window shows as a
// top-level Qt window, a panel as a tool window over the host window, a dialog as a
// window-modal, non-blocking QDialog. A destroyed toolkit widget takes its Qt widget with it.
//
// After each action it hands over, the renderer performs the toolkit's delayed destructions
// from the Qt event loop.
#include <QString>
#include <functional>

class QWidget;
class KORVidWidget;
class KORQtMirror;

class KORQtRenderer {
 public:
  // hostWindow: the Qt parent of the floating and top-level toolkit windows (may be null).
  explicit KORQtRenderer(QWidget* hostWindow = nullptr);
  ~KORQtRenderer();
  KORQtRenderer(const KORQtRenderer&) = delete;
  KORQtRenderer& operator=(const KORQtRenderer&) = delete;

  // Shows the toolkit window and its tree; answers its Qt widget (the same one if already shown).
  QWidget* Attach(KORVidWidget* toolkitWindow);
  // Stops showing it; its Qt widgets go, the toolkit window is left alone.
  void Detach(KORVidWidget* toolkitWindow);
  // The Qt widget of any rendered toolkit widget, or null.
  QWidget* WidgetFor(const KORVidWidget* toolkitWidget) const;
  // Also attach the toolkit windows and dialogs outside every attached tree once they are shown.
  void SetFollowNewWindows(bool follow);
  QWidget* HostWindow() const;
  // What an empty line editor shows, greyed, when it is rendered (the name an empty field stands
  // for, say); the host knows it, the toolkit does not. Empty: nothing.
  using PlaceholderSource = std::function<QString(const KORVidWidget& iLineEditor)>;
  void SetPlaceholderSource(PlaceholderSource iSource);

 private:
  KORQtMirror* _mirror;
};
