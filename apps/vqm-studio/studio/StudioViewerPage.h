#pragma once
// One simulated viewer's tab: its view mode and environment, its 3D view with what a frame
// costs (or, where no OpenGL context can be made, the painted preview of its still view), a
// caption of what the still view shows, and what it renders with per render mode.
#include <QString>
#include <QWidget>

#include <map>
#include <vector>

#include "StudioFrameBudgets.h"
#include "StudioParameterSavings.h"
#include "visquality/VisQualityRecommender.h"

class KORVizViewer;
class QLabel;
class StudioAppliedQualityView;
class StudioPreview;
class Viewer3DView;

class StudioViewerPage : public QWidget {
  Q_OBJECT
 public:
  StudioViewerPage(const QString& iName, KORVizViewer* iViewer, QWidget* iParent = nullptr);

  // The glTF 2.0 file the 3D views of the pages made from now on show instead of the built-in
  // objects (the studio's --scene).
  static void SetSceneFile(const QString& iFile);

  const QString& Name() const { return _name; }
  KORVizViewer* Viewer() const { return _viewer; }
  // Reads the viewer again.
  void Refresh();
  // Reads it again once for every change until the event loop's next turn, or until
  // RefreshIfStale, whichever comes first; a hidden tab waits until it shows or is read.
  void RefreshLater();
  void RefreshIfStale();
  // What the cost readout measures each view against.
  void SetBudgets(const StudioFrameBudgets& iBudgets);
  const StudioFrameBudgets& Budgets() const { return _budgets; }

  // What the tab shows, read again first if stale.
  StudioPreview* Preview();
  // Null where the painted preview stands in for it.
  Viewer3DView* View3D() const { return _view3d; }
  StudioAppliedQualityView* AppliedView();
  QString ViewModeText();
  QString PreviewCaption();
  // Which picture the tab shows, and how faithful it is.
  QString ViewKindText();
  // The 3D view's frame time, frame rate, budget and video memory; empty without it.
  QString CostText();
  // Each rasterizer mode's measured presets with their frame time, the recommended one marked;
  // empty while nothing is measured on this device and scene.
  QString MeasuredText() const;
  // What each parameter of the presets in force saved at Low, per mode, biggest first; empty
  // until the parameters are measured.
  QString SavingsText() const;
#ifdef VQM_STUDIO_VIEWER3D
  // The recommender at the budgets, for the device the views render on.
  VisQualityRecommender Recommender() const;
  // What the measurements of the scene the 3D view shows are kept under: the model file, or the
  // built-in scene.
  QString SceneKey() const;
  // Reads the measurements kept for the device and scene again.
  void ShowMeasurements();
  // Shows those savings beside the measured costs.
  void ShowSavings(const std::map<VisQuality::RenderMode, std::vector<StudioParameterSavings::Saving>>& iSavings);
#endif

 protected:
  void showEvent(QShowEvent* iEvent) override;

 private:
  void ShowCost();
  // Refreshes a stale tab, shown or not.
  void CatchUp();

  QString _name;
  KORVizViewer* _viewer;
  // Why the 3D view shows the built-in scene instead of the file asked for; empty otherwise.
  QString _sceneProblem;
  StudioFrameBudgets _budgets;
  bool _stale = false;
  QLabel* _viewMode;
  StudioPreview* _preview;
  Viewer3DView* _view3d = nullptr;
  QLabel* _viewKind;
  QLabel* _cost;
  QLabel* _caption;
  QLabel* _measured;
  QLabel* _savings;
  StudioAppliedQualityView* _applied;
};
