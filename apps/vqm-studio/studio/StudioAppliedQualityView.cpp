#include "StudioAppliedQualityView.h"

#include <QHeaderView>

#include "StudioQualityWords.h"
#include "StudioSlotQuality.h"
#include "visquality/KORVizViewer.h"
#include "visquality/VisQualityBackEnd.h"
#include "visquality/VisQualityCatalog.h"

namespace {
// The internal identifier of a row, by which tests and the host find it.
constexpr int kIdentifierRole = Qt::UserRole;

QString ToQt(const KORUnicodeString& iText) { return QString::fromStdString(iText.str()); }

}  // namespace

StudioAppliedQualityView::StudioAppliedQualityView(QWidget* iParent) : QTreeWidget(iParent) {
  setHeaderLabels({tr("Render mode / parameter"), tr("Preset / value")});
  setRootIsDecorated(true);
  setUniformRowHeights(true);
  header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  for (int slot = 0; slot < KORVizViewer::SlotCount; ++slot) {
    auto* item = new QTreeWidgetItem(this);
    item->setExpanded(slot == 0);
  }
  connect(this, &QTreeWidget::itemExpanded, this, &StudioAppliedQualityView::CatchUp);
}

void StudioAppliedQualityView::Refresh(KORVizViewer& iViewer) {
  _viewer = &iViewer;
  const int stillView = StudioSlotQuality::StillViewSlot(iViewer);
  for (int slot = 0; slot < KORVizViewer::SlotCount; ++slot) {
    const StudioSlotQuality quality = StudioSlotQuality::Read(iViewer, slot);
    QTreeWidgetItem* item = topLevelItem(slot);
    item->setData(0, kIdentifierRole, StudioSlotQuality::ModeName(quality.mode));
    item->setText(0, StudioQualityWords::Mode(quality.mode));
    const QString preset = StudioQualityWords::Preset(quality.id, quality.mode);
    const QString presetText = quality.applied ? preset : tr("%1, not applied yet").arg(preset);
    if (item->text(1) != presetText) item->setText(1, presetText);
    if (item->font(0).bold() != (slot == stillView)) {
      QFont font = item->font(0);
      font.setBold(slot == stillView);
      item->setFont(0, font);
      item->setFont(1, font);
    }
    // The first refresh fills every mode, so that each shows it can be expanded.
    const bool shown = item->isExpanded() || item->childCount() == 0;
    _staleValues[slot] = !shown;
    if (shown) ShowValues(item, quality);
  }
}

void StudioAppliedQualityView::ShowValues(QTreeWidgetItem* ioItem, const StudioSlotQuality& iQuality) {
  const VisQualityCatalog& catalog = VisQualityBackEnd::GetCatalog();
  // Rows are kept and rewritten, so that what the user expanded stays expanded; a row that
  // shows the same parameter keeps its label.
  int row = 0;
  for (const auto& [name, value] : iQuality.values) {
    QTreeWidgetItem* child = row < ioItem->childCount() ? ioItem->child(row) : new QTreeWidgetItem(ioItem);
    const QString identifier = ToQt(name);
    if (child->data(0, kIdentifierRole).toString() != identifier) {
      child->setData(0, kIdentifierRole, identifier);
      child->setText(0, StudioQualityWords::Parameter(name));
    }
    const VisQualityCatalog::Parameter* parameter = catalog.FindParameter(name);
    const bool group = parameter && parameter->type == VisQuality::Group;
    const QString shown = group ? StudioQualityWords::Preset(VisQuality::Convert(value), iQuality.mode) : ToQt(value);
    if (child->text(1) != shown) child->setText(1, shown);
    ++row;
  }
  while (ioItem->childCount() > row) delete ioItem->takeChild(row);
}

void StudioAppliedQualityView::CatchUp(QTreeWidgetItem* iItem) {
  const int slot = indexOfTopLevelItem(iItem);
  if (slot < 0 || !_viewer || !_staleValues[slot]) return;
  _staleValues[slot] = false;
  ShowValues(iItem, StudioSlotQuality::Read(*_viewer, slot));
}

QTreeWidgetItem* StudioAppliedQualityView::ModeItem(const QString& iMode) {
  for (int i = 0; i < topLevelItemCount(); ++i)
    if (topLevelItem(i)->data(0, kIdentifierRole).toString() == iMode) {
      CatchUp(topLevelItem(i));
      return topLevelItem(i);
    }
  return nullptr;
}

QString StudioAppliedQualityView::ValueOf(const QString& iMode, const QString& iParameter) {
  const QTreeWidgetItem* mode = ModeItem(iMode);
  for (int i = 0; mode && i < mode->childCount(); ++i)
    if (mode->child(i)->data(0, kIdentifierRole).toString() == iParameter) return mode->child(i)->text(1);
  return QString();
}
