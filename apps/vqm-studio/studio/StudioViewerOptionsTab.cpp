/*
 * Builds a form with one spin box per view and reads the boxes back as frame budgets. The
 * constructor fills them from the budgets given; Budgets returns what they hold at the moment of
 * the call, and nothing is stored elsewhere.
 */
#include "StudioViewerOptionsTab.h"

#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

StudioViewerOptionsTab::StudioViewerOptionsTab(const StudioFrameBudgets& iBudgets, QWidget* iParent)
    : QWidget(iParent) {
  setObjectName("ViewerOptions");
  auto* layout = new QFormLayout(this);
  layout->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  auto* about =
      new QLabel(tr("The frame rate each view of the 3D viewers should reach. The cost readout of a viewer tab "
                    "measures its frame time against the budget of the view in force."));
  about->setWordWrap(true);
  layout->addRow(about);
  _still = AddRate(tr("&Still view:"), tr("Still view budget"), "StillBudget", iBudgets.stillHz);
  _moving = AddRate(tr("&Moving view:"), tr("Moving view budget"), "MovingBudget", iBudgets.movingHz);
  _virtualReality =
      AddRate(tr("&Virtual reality:"), tr("Virtual reality budget"), "VirtualRealityBudget", iBudgets.virtualRealityHz);
}

// The form layout must already be set on the tab, since the row is added through layout(), which
// also makes the tab the box's parent. The label's & gives a shortcut that focuses the box.
QSpinBox* StudioViewerOptionsTab::AddRate(const QString& iLabel, const QString& iAccessibleName,
                                          const char* iObjectName, int iHz) {
  auto* rate = new QSpinBox;
  rate->setObjectName(iObjectName);
  // The range comes before the value: a new spin box stops at 99, so 120 would be cut to 99.
  rate->setRange(StudioFrameBudgets::kLowestHz, StudioFrameBudgets::kHighestHz);
  rate->setSuffix(tr(" Hz"));
  rate->setValue(iHz);
  rate->setAccessibleName(iAccessibleName);
  static_cast<QFormLayout*>(layout())->addRow(iLabel, rate);
  return rate;
}

StudioFrameBudgets StudioViewerOptionsTab::Budgets() const {
  return {.stillHz = _still->value(), .movingHz = _moving->value(), .virtualRealityHz = _virtualReality->value()};
}
