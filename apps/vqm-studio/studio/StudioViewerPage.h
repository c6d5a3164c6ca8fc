#pragma once
// One simulated viewer's tab: its view mode and environment, the preview of its still view with
// a caption of what it shows, and what it renders with per render mode.
#include <QString>
#include <QWidget>

class KORVizViewer;
class QLabel;
class StudioAppliedQualityView;
class StudioPreview;

class StudioViewerPage : public QWidget {
  Q_OBJECT
 public:
  StudioViewerPage(const QString& iName, KORVizViewer* iViewer, QWidget* iParent = nullptr);

  const QString& Name() const { return _name; }
  KORVizViewer* Viewer() const { return _viewer; }
  // Reads the viewer again.
  void Refresh();

  StudioPreview* Preview() const { return _preview; }
  StudioAppliedQualityView* AppliedView() const { return _applied; }
  QString ViewModeText() const;
  QString PreviewCaption() const;

 private:
  QString _name;
  KORVizViewer* _viewer;
  QLabel* _viewMode;
  StudioPreview* _preview;
  QLabel* _caption;
  StudioAppliedQualityView* _applied;
};
