#pragma once
// The options dialog's tab for the viewer tabs: the frame rate each view's cost readout is
// measured against.
#include <QWidget>

#include "StudioFrameBudgets.h"

class QSpinBox;

class StudioViewerOptionsTab : public QWidget {
  Q_OBJECT
 public:
  explicit StudioViewerOptionsTab(const StudioFrameBudgets& iBudgets, QWidget* iParent = nullptr);

  StudioFrameBudgets Budgets() const;

 private:
  QSpinBox* AddRate(const QString& iLabel, const QString& iAccessibleName, const char* iObjectName, int iHz);

  QSpinBox* _still;
  QSpinBox* _moving;
  QSpinBox* _virtualReality;
};
