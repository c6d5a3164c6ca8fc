#include "StudioViewerPage.h"

#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

#include "StudioAppliedQualityView.h"
#include "StudioPreview.h"
#include "StudioQualityWords.h"
#include "StudioSlotQuality.h"
#include "visquality/KORVizViewer.h"

StudioViewerPage::StudioViewerPage(const QString& iName, KORVizViewer* iViewer, QWidget* iParent)
    : QWidget(iParent),
      _name(iName),
      _viewer(iViewer),
      _viewMode(new QLabel),
      _preview(new StudioPreview),
      _caption(new QLabel),
      _applied(new StudioAppliedQualityView) {
  _viewMode->setObjectName("ViewMode");
  _caption->setObjectName("PreviewCaption");
  _caption->setWordWrap(true);
  auto* picture = new QWidget;
  auto* pictureLayout = new QVBoxLayout(picture);
  pictureLayout->setContentsMargins(0, 0, 0, 0);
  pictureLayout->addWidget(_preview, 1);
  pictureLayout->addWidget(_caption);
  auto* splitter = new QSplitter(Qt::Horizontal);
  splitter->addWidget(picture);
  splitter->addWidget(_applied);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);
  splitter->setSizes({520, 440});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(_viewMode);
  layout->addWidget(splitter, 1);
  Refresh();
}

QString StudioViewerPage::ViewModeText() const { return _viewMode->text(); }

QString StudioViewerPage::PreviewCaption() const { return _caption->text(); }

void StudioViewerPage::Refresh() {
  const QString environment = QString::fromStdString(_viewer->GetInfiniteEnvironmentRootName().str());
  const bool rayTracing = _viewer->ViewMode(KORVizViewer::RayTracingViewMode) != 0;
  _viewMode->setText(tr("%1 · %2 · virtual reality %3 · environment: %4")
                         .arg(_name, rayTracing ? tr("ray tracing") : tr("rasterizer"),
                              _viewer->IsInVirtualReality() ? tr("on") : tr("off"),
                              environment.isEmpty() ? tr("none") : environment));
  const StudioSlotQuality still = StudioSlotQuality::Read(*_viewer, StudioSlotQuality::StillViewSlot(*_viewer));
  const StudioPreviewSettings settings = StudioPreviewSettings::From(still, environment);
  _preview->SetSettings(settings);
  // Built-in presets and the user's own are told apart.
  const QString preset = tr("%1 (%2)").arg(still.preset, StudioQualityWords::Origin(still.id));
  _caption->setText(tr("%1: %2 — %3")
                        .arg(StudioQualityWords::Mode(still.mode),
                             still.applied ? preset : tr("%1, not applied yet").arg(preset), settings.Describe()));
  _applied->Refresh(*_viewer);
}
