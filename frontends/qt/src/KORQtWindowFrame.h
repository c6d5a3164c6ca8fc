#pragma once
// The Qt window of a toolkit window: the window manager's close box asks the toolkit instead of
// closing (the toolkit hides the window, or keeps it when its close is refused).
#include <QWidget>

class KORQtWindowFrame : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;

 signals:
  void closeRequested();

 protected:
  void closeEvent(QCloseEvent* iEvent) override;
};
