/*
 * Drives the panels under test as a host would: Start hands the shared command and a viewer to the
 * panel class, and Stop is later called with the same viewer. The measured panel is closed and
 * reopened on one viewer, while background panels gather in a list that only the destructor stops.
 * Flush follows the stops, so the destructions they leave pending run here.
 */
#include "BenchSession.h"

#include "VisQualityManagementPanel.h"
#include "kor/KORDelayedDestruction.h"
#include "kor/KORVidFraDialog.h"
#include "kor/KORVidFraPanel.h"

namespace {
// Tests a child before its descendants, and those before the next sibling, so the first match in
// that order wins when names repeat.
KORVidWidget* FindByName(KORVidWidget* iFrom, const std::string& iName) {
  for (int i = 0; i < iFrom->GetChildCount(); ++i) {
    KORVidWidget* child = iFrom->GetChild(i);
    if (child->GetName().str() == iName) return child;
    if (KORVidWidget* below = FindByName(child, iName)) return below;
  }
  return nullptr;
}
}  // namespace

BenchSession::BenchSession()
    : _command(KORRef<KORCommand>::Adopt(new KORCommand("VisQualityMgtCommand"))),
      _viewer(KORRef<KORVizViewer>::Adopt(KORVizViewer::Create("Measured"))) {}

BenchSession::~BenchSession() {
  Close();
  for (const KORRef<KORVizViewer>& viewer : _background) VisQualityManagementPanel::Stop(viewer.get());
  Flush();
}

KORVidFraPanel* BenchSession::Start(KORVizViewer* iViewer) {
  return VisQualityManagementPanel::Start(_command.get(), iViewer, "VisQualityMgtPanel", false, false);
}

KORVidFraPanel* BenchSession::Open() { return _panel = Start(_viewer.get()); }

void BenchSession::Close() {
  if (!_panel) return;
  VisQualityManagementPanel::Stop(_viewer.get());
  _panel = nullptr;
  Flush();
}

void BenchSession::KeepOpen(int iCount) {
  // The added one stands for the measured panel, open or not: KeepOpen(100) leaves 99 in the
  // background, and a smaller count later closes none.
  while (static_cast<int>(_background.size()) + 1 < iCount) {
    const std::string name = "Background" + std::to_string(_background.size() + 1);
    _background.push_back(KORRef<KORVizViewer>::Adopt(KORVizViewer::Create(name.c_str())));
    Start(_background.back().get());
  }
}

KORVidWidget* BenchSession::Find(const std::string& iPath) const { return _panel ? Find(_panel, iPath) : nullptr; }

KORVidWidget* BenchSession::Find(KORVidWidget* iFrom, const std::string& iPath) {
  KORVidWidget* widget = iFrom;
  std::size_t start = 0;
  while (widget && start <= iPath.size()) {
    const std::size_t end = iPath.find('/', start);
    widget = FindByName(widget, iPath.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return widget;
}

KORVidFraDialog* BenchSession::Dialog(const std::string& iName) {
  KORVidFraDialog* found = nullptr;
  for (KORVidWidget* window : KORVidWidget::GetWindows()) {
    auto* dialog = KORCast<KORVidFraDialog>(window);
    // Later matches overwrite earlier ones, so the last in window order is answered; dialogs
    // already due for destruction do not count.
    if (dialog && !dialog->IsDestructionRequested() && dialog->GetName().str() == iName) found = dialog;
  }
  return found;
}

void BenchSession::Flush() { KORDelayedDestruction::Perform(); }
