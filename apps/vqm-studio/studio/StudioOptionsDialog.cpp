/*
 * Shows the toolkit's settings page beside the viewer options and allows OK only while the preset
 * names have no fault. The constructor detaches the settings window from the renderer and attaches
 * its inner page to the first tab; the destructor gives that page back. Toolkit notifications
 * about the page lead to one queued check, which refreshes the fault list and the OK button. The
 * dialog neither saves nor closes itself: its buttons emit signals that its owner must act on.
 */
#include "StudioOptionsDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <string_view>
#include <utility>

#include "StudioPresetNameFaults.h"
#include "StudioViewerOptionsTab.h"
#include "kor/KORVidFraWindow.h"
#include "kor/KORVidWidget.h"
#include "korqt/KORQtRenderer.h"

// iSettingsWindow must really be a KORVidFraWindow, since the cast is not checked. The built-in
// names are read once here and reused by each check.
StudioOptionsDialog::StudioOptionsDialog(KORQtRenderer& iRenderer, KORVidWidget* iSettingsWindow,
                                         const StudioFrameBudgets& iBudgets, QWidget* iParent)
    : QDialog(iParent),
      _renderer(iRenderer),
      _page(static_cast<KORVidFraWindow*>(iSettingsWindow)->GetApplicativeWidget()),
      _buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel)),
      _categories(new QTabWidget),
      _viewerOptions(new StudioViewerOptionsTab(iBudgets)),
      _faultList(new QLabel),
      _builtInNames(StudioPresetNameFaults::BuiltInNames()) {
  setObjectName("OptionsDialog");
  setWindowTitle(tr("Options"));
  // The page shows here, not as a window of its own.
  _renderer.Detach(iSettingsWindow);
  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  // Peek can yield null, as can Attach; the tab then stays empty and the dialog still opens.
  auto* page = static_cast<KORVidWidget*>(_page.Peek());
  if (QWidget* shown = page ? _renderer.Attach(page) : nullptr) scroll->setWidget(shown);
  _categories->setObjectName("OptionCategories");
  _categories->addTab(scroll, tr("Visualization quality"));
  _categories->addTab(_viewerOptions, tr("Viewer"));
  auto* layout = new QVBoxLayout(this);
  _faultList->setObjectName("RowFaults");
  _faultList->setWordWrap(true);
  _faultList->setStyleSheet("color: #b00020");
  _faultList->setAccessibleName(tr("Preset names to correct"));
  layout->addWidget(_categories, 1);
  layout->addWidget(_faultList);
  layout->addWidget(_buttons);
  connect(_buttons, &QDialogButtonBox::accepted, this, &StudioOptionsDialog::SaveRequested);
  connect(_buttons, &QDialogButtonBox::rejected, this, &StudioOptionsDialog::reject);
  resize(560, 480);
  // Run directly rather than queued, so that OK is already right when the dialog first shows.
  CheckRows();
}

StudioOptionsDialog::~StudioOptionsDialog() {
  // The renderer takes the page's Qt widgets back before the scroll area would delete them.
  if (auto* page = static_cast<KORVidWidget*>(_page.Peek())) _renderer.Detach(page);
}

StudioFrameBudgets StudioOptionsDialog::Budgets() const { return _viewerOptions->Budgets(); }

// Qt also routes Escape and the close box here, so they and Cancel emit the same signal. The base
// class is not called, so the dialog stays open until its owner closes it.
void StudioOptionsDialog::reject() { emit CloseRequested(); }

// Changes outside the page are ignored; iParent may be the page itself or a widget at any depth in
// it.
void StudioOptionsDialog::ChildPlaced(KORVidWidget* iParent, KORVidWidget*) {
  if (auto* page = static_cast<KORVidWidget*>(_page.Peek()); page && (iParent == page || page->IsAncestorOf(iParent)))
    QueueCheck();
}

void StudioOptionsDialog::ChildRemoved(KORVidWidget* iParent, KORVidWidget* iChild) { ChildPlaced(iParent, iChild); }

// The changed widget is passed as the parent, so the same test decides whether it lies within the
// page.
void StudioOptionsDialog::PropertyChanged(KORVidWidget* iWidget, const char* iName) {
  if (std::string_view(iName) == "Text") ChildPlaced(iWidget, nullptr);
}

void StudioOptionsDialog::QueueCheck() {
  // A burst of changes costs one check: the first sets the flag and queues the call, and the
  // others return here until CheckRows clears the flag.
  if (std::exchange(_checkQueued, true)) return;
  QMetaObject::invokeMethod(this, &StudioOptionsDialog::CheckRows, Qt::QueuedConnection);
}

void StudioOptionsDialog::CheckRows() {
  // Cleared before the names are read, so a change notified during the check queues another one.
  _checkQueued = false;
  _faults = StudioPresetNameFaults::Find(StudioPresetNameFaults::RowNames(static_cast<KORVidWidget*>(_page.Peek())),
                                         _builtInNames);
  _faultList->setText(_faults.join('\n'));
  _faultList->setVisible(!_faults.isEmpty());
  _buttons->button(QDialogButtonBox::Ok)->setEnabled(_faults.isEmpty());
}
