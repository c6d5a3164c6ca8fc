#pragma once
// Per render mode, the preset in force on a viewer and the parameter values applied, one row a
// parameter under its mode, in the words the panel uses: render modes as the panel names them,
// parameters by their labels, presets by their display names. Rows are looked up by the
// internal identifiers, which each row keeps. The parameter rows of a collapsed mode are
// rewritten when it is expanded or read, not at every refresh.
#include <QTreeWidget>
#include <bitset>

#include "visquality/KORVizViewer.h"

struct StudioSlotQuality;

class StudioAppliedQualityView : public QTreeWidget {
  Q_OBJECT
 public:
  explicit StudioAppliedQualityView(QWidget* iParent = nullptr);

  void Refresh(KORVizViewer& iViewer);
  // The row of a render mode ("StaticMode"), its parameter rows up to date, or null.
  QTreeWidgetItem* ModeItem(const QString& iMode);
  // The value shown for a parameter ("MaxBloomQuality") of a mode, empty when none is shown.
  QString ValueOf(const QString& iMode, const QString& iParameter);

 private:
  void ShowValues(QTreeWidgetItem* ioItem, const StudioSlotQuality& iQuality);
  void CatchUp(QTreeWidgetItem* iItem);

  KORVizViewer* _viewer = nullptr;
  // The modes whose parameter rows show an earlier refresh.
  std::bitset<KORVizViewer::SlotCount> _staleValues;
};
