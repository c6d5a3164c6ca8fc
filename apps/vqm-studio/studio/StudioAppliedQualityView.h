#pragma once
// Per render mode, the preset in force on a viewer and the parameter values applied, one row a
// parameter under its mode.
#include <QTreeWidget>

class KORVizViewer;

class StudioAppliedQualityView : public QTreeWidget {
  Q_OBJECT
 public:
  explicit StudioAppliedQualityView(QWidget* iParent = nullptr);

  void Refresh(KORVizViewer& iViewer);
  // The row of a render mode ("StaticMode"), or null.
  QTreeWidgetItem* ModeItem(const QString& iMode) const;
  // The value shown for a parameter of a mode, empty when none is shown.
  QString ValueOf(const QString& iMode, const QString& iParameter) const;
};
