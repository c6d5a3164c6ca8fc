#pragma once
// KORVidCtlTab: a tab widget whose pages are the tab's children, with the header labels and the
// selected page of the toolkit. A person's pick of a tab (also of the current one) is
// UserSelectTab; a hidden page hides its tab.
#include "KORQtView.h"

class KORQtTabView : public KORQtView {
  Q_OBJECT
 public:
  using KORQtView::KORQtView;
  void ShowChild(KORQtView* iChild, bool iShown) override;

 protected:
  QWidget* MakeWidget() override;
  void Apply(const char* iName) override;
  void LayOut(const std::vector<KORQtView*>& iChildren) override;

  QWidget* ChildContainer() const override;

 private:
  void SelectTab(int iIndex);
  QString HeaderOf(const KORQtView* iPage) const;
};
