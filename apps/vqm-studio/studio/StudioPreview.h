#pragma once
// The viewer's picture: the preview scene drawn with the settings of the still view, drawn
// again only when they or the size change.
#include <QImage>
#include <QWidget>

#include "StudioPreviewSettings.h"

class StudioPreview : public QWidget {
  Q_OBJECT
 public:
  explicit StudioPreview(QWidget* iParent = nullptr);

  void SetSettings(const StudioPreviewSettings& iSettings);
  const StudioPreviewSettings& Settings() const { return _settings; }
  QSize sizeHint() const override { return {480, 300}; }

 protected:
  void paintEvent(QPaintEvent* iEvent) override;

 private:
  StudioPreviewSettings _settings;
  QImage _picture;
};
