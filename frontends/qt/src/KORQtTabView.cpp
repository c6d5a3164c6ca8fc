#include "KORQtTabView.h"

#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

#include "kor/KORVidCtlTab.h"

namespace {
KORVidCtlTab* Tab(const KORQtView* iView) { return static_cast<KORVidCtlTab*>(iView->Toolkit()); }
}  // namespace

QWidget* KORQtTabView::MakeWidget() {
  auto* tabs = new QTabWidget;
  tabs->setUsesScrollButtons(false);  // every header readable: the window widens to them
  tabs->setDocumentMode(true);
  // A click on the current tab is a pick too; a move by keyboard shows as a change of page.
  connect(tabs, &QTabWidget::tabBarClicked, this, [this](int iIndex) { SelectTab(iIndex); });
  connect(tabs, &QTabWidget::currentChanged, this, [this](int iIndex) {
    // After an accepted click the toolkit already holds this index, so the pick is not sent a
    // second time.
    if (iIndex != Tab(this)->GetSelectedIndex()) SelectTab(iIndex);
  });
  return tabs;
}

void KORQtTabView::SelectTab(int iIndex) {
  // Qt reports -1 for a click beside the headers, which is no pick.
  if (iIndex >= 0) Act([&] { Tab(this)->UserSelectTab(iIndex); });
}

void KORQtTabView::LayOut(const std::vector<KORQtView*>& iChildren) {
  auto* tabs = static_cast<QTabWidget*>(Widget());
  while (tabs->count() > 0) tabs->removeTab(0);
  // Each tab with its header at once: a header set later lays the tab bar out again.
  for (KORQtView* page : iChildren) {
    tabs->addTab(page->Widget(), HeaderOf(page));
    if (!page->Toolkit()->GetVisibleFlag()) tabs->setTabVisible(tabs->count() - 1, false);
  }
  Apply("SelectedIndex");
}

QWidget* KORQtTabView::ChildContainer() const {
  // The pages go straight where the tab widget keeps them, instead of being moved there again.
  return Widget()->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

QString KORQtTabView::HeaderOf(const KORQtView* iPage) const {
  KORVidTabHeaderData* header = Tab(this)->GetHeaderData(Tab(this)->IndexOfChild(iPage->Toolkit()));
  return header ? QString::fromStdString(header->GetLabel().str()) : QString();
}

void KORQtTabView::ShowChild(KORQtView* iChild, bool iShown) {
  auto* tabs = static_cast<QTabWidget*>(Widget());
  const int index = tabs->indexOf(iChild->Widget());
  if (index >= 0) tabs->setTabVisible(index, iShown);
}

void KORQtTabView::Apply(const char* iName) {
  auto* tabs = static_cast<QTabWidget*>(Widget());
  if (Wants(iName, "Headers")) {
    for (KORQtView* page : ChildViews()) {
      const int index = tabs->indexOf(page->Widget());
      if (index >= 0) tabs->setTabText(index, HeaderOf(page));
    }
  }
  if (Wants(iName, "SelectedIndex") || Wants(iName, "Headers")) {
    const int selected = Tab(this)->GetSelectedIndex();
    if (selected >= 0 && selected < tabs->count()) tabs->setCurrentIndex(selected);
  }
}
