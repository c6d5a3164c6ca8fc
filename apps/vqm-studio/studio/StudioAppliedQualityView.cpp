/*
 * Shows one top-level row per viewer slot, with the applied parameters as its children. The
 * constructor makes the slot rows once, and Refresh rewrites them from the viewer each time;
 * ModeItem and ValueOf search the displayed text, so they find only what the last Refresh has
 * written.
 */
#include "StudioAppliedQualityView.h"

#include <QHeaderView>

#include "StudioSlotQuality.h"
#include "visquality/KORVizViewer.h"

StudioAppliedQualityView::StudioAppliedQualityView(QWidget* iParent) : QTreeWidget(iParent) {
  setHeaderLabels({tr("Render mode / parameter"), tr("Preset / value")});
  setRootIsDecorated(true);
  setUniformRowHeights(true);
  header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  // Row and slot numbers must agree, because Refresh looks a slot's row up by its number.
  for (int slot = 0; slot < KORVizViewer::SlotCount; ++slot) {
    auto* item = new QTreeWidgetItem(this);
    item->setExpanded(slot == 0);
  }
}

void StudioAppliedQualityView::Refresh(KORVizViewer& iViewer) {
  const int stillView = StudioSlotQuality::StillViewSlot(iViewer);
  for (int slot = 0; slot < KORVizViewer::SlotCount; ++slot) {
    const StudioSlotQuality quality = StudioSlotQuality::Read(iViewer, slot);
    QTreeWidgetItem* item = topLevelItem(slot);
    item->setText(0, StudioSlotQuality::ModeName(quality.mode));
    item->setText(1, quality.applied ? quality.preset : tr("%1, not applied yet").arg(quality.preset));
    QFont font = item->font(0);
    // Set both ways, so that a slot that is no longer the still view loses its bold type.
    font.setBold(slot == stillView);
    item->setFont(0, font);
    item->setFont(1, font);
    // Rows are kept and rewritten, so that what the user expanded stays expanded.
    int row = 0;
    // If five rows are there and three values arrive, rows 0 to 2 are rewritten and the last two
    // deleted below.
    for (const auto& [name, value] : quality.values) {
      QTreeWidgetItem* child = row < item->childCount() ? item->child(row) : new QTreeWidgetItem(item);
      child->setText(0, QString::fromStdString(name.str()));
      child->setText(1, QString::fromStdString(value.str()));
      ++row;
    }
    while (item->childCount() > row) delete item->takeChild(row);
  }
}

QTreeWidgetItem* StudioAppliedQualityView::ModeItem(const QString& iMode) const {
  for (int i = 0; i < topLevelItemCount(); ++i)
    if (topLevelItem(i)->text(0) == iMode) return topLevelItem(i);
  return nullptr;
}

QString StudioAppliedQualityView::ValueOf(const QString& iMode, const QString& iParameter) const {
  const QTreeWidgetItem* mode = ModeItem(iMode);
  // An unknown mode gives a null item, which ends the loop at once and leaves the empty result.
  for (int i = 0; mode && i < mode->childCount(); ++i)
    if (mode->child(i)->text(0) == iParameter) return mode->child(i)->text(1);
  return QString();
}
