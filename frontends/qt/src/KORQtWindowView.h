#pragma once
// KORVidFraWindow and KORVidFraPanel: a top-level Qt window holding the window's content, with
// its title, icon and title-bar buttons. A panel is a tool window over its owner. The size
// follows the content while the window is compact or not resizable; otherwise the person sizes
// it, never below what the content needs, from the size the content asks for until the person
// gives it one. The close box is UserClose. A window whose content is taller than its screen
// (and only such a one) shows its content in a scroll area, the window as tall as the screen.
#include <QBoxLayout>
#include <QPointer>

#include "KORQtView.h"

class QScrollArea;

class KORQtWindowView : public KORQtView {
  Q_OBJECT
 public:
  using KORQtView::KORQtView;
  void SetOwner(QWidget* iOwner) override;
  void FitToContent() override;

 protected:
  QWidget* MakeWidget() override;
  void Apply(const char* iName) override;
  void LayOut(const std::vector<KORQtView*>& iChildren) override;
  QWidget* ChildContainer() const override;

  // The kind of Qt window (Qt::Window, Qt::Tool, Qt::Dialog).
  virtual Qt::WindowFlags Kind() const;
  // What goes under the content (a dialog's buttons).
  virtual void AddFooter(QBoxLayout* iLayout) { (void)iLayout; }
  // Notes a size the person gave the window.
  bool eventFilter(QObject* iWatched, QEvent* iEvent) override;

 private:
  Qt::WindowFlags Flags() const;
  void ApplySizing();
  // The content straight in the window, or in a scroll area when it is taller than the screen.
  void LayOutFrame();
  bool UpdateScrolling();
  int AvailableHeight() const;

  bool _sizedByPerson = false;
  QPointer<QWidget> _content;
  QPointer<QScrollArea> _scroll;
};
