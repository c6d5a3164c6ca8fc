#pragma once
// One simulated viewer's tab: its view mode and environment, its 3D view with what a frame
// costs (or, where no OpenGL context can be made, the painted preview of its still view), a
// caption of what the still view shows, and what it renders with per render mode.
#include <QString>
#include <QWidget>

class KORVizViewer;
class QLabel;
class StudioAppliedQualityView;
class StudioPreview;
class Viewer3DView;

class StudioViewerPage : public QWidget {
  Q_OBJECT
 public:
  StudioViewerPage(const QString& iName, KORVizViewer* iViewer, QWidget* iParent = nullptr);

  const QString& Name() const { return _name; }
  KORVizViewer* Viewer() const { return _viewer; }
  // Reads the viewer again.
  void Refresh();

  StudioPreview* Preview() const { return _preview; }
  // Null where the painted preview stands in for it.
  Viewer3DView* View3D() const { return _view3d; }
  StudioAppliedQualityView* AppliedView() const { return _applied; }
  QString ViewModeText() const;
  QString PreviewCaption() const;
  // Which picture the tab shows, and how faithful it is.
  QString ViewKindText() const;
  // The 3D view's frame time, frame rate, budget and video memory; empty without it.
  QString CostText() const;

 private:
  void ShowCost();

  QString _name;
  KORVizViewer* _viewer;
  QLabel* _viewMode;
  StudioPreview* _preview;
  Viewer3DView* _view3d = nullptr;
  QLabel* _viewKind;
  QLabel* _cost;
  QLabel* _caption;
  StudioAppliedQualityView* _applied;
};
