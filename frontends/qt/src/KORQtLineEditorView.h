#pragma once
// KORVidCtlLineEditor: a line edit. Each edit a person makes hands the whole text over
// (UserType), so what the toolkit holds is what the person sees; the toolkit's own changes show
// without moving the cursor of a person typing. The host's placeholder for it shows while it is
// empty.
#include "KORQtView.h"

class KORQtLineEditorView : public KORQtView {
  Q_OBJECT
 public:
  using KORQtView::KORQtView;

 protected:
  QWidget* MakeWidget() override;
  void Apply(const char* iName) override;
};
