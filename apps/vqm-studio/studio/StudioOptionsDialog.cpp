/*
 * Wraps the page widget of a toolkit settings window in a Qt dialog with one tab and OK and Cancel
 * buttons. The renderer supplies the page's Qt widget, which the dialog holds until its destructor
 * has the renderer detach it. Neither button closes the dialog: each ends in a signal, and whoever
 * receives it acts.
 */
#include "StudioOptionsDialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "kor/KORVidFraWindow.h"
#include "kor/KORVidWidget.h"
#include "korqt/KORQtRenderer.h"

StudioOptionsDialog::StudioOptionsDialog(KORQtRenderer& iRenderer, KORVidWidget* iSettingsWindow, QWidget* iParent)
    : QDialog(iParent),
      _renderer(iRenderer),
      _page(static_cast<KORVidFraWindow*>(iSettingsWindow)->GetApplicativeWidget()),
      _buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel)) {
  setObjectName("OptionsDialog");
  setWindowTitle(tr("Options"));
  // The page shows here, not as a window of its own.
  _renderer.Detach(iSettingsWindow);
  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* page = static_cast<KORVidWidget*>(_page.Peek());
  // Without a page or a Qt widget for it, the scroll area stays empty and the dialog still opens.
  if (QWidget* shown = page ? _renderer.Attach(page) : nullptr) scroll->setWidget(shown);
  auto* categories = new QTabWidget;
  categories->addTab(scroll, tr("Visualization quality"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(categories, 1);
  layout->addWidget(_buttons);
  connect(_buttons, &QDialogButtonBox::accepted, this, &StudioOptionsDialog::SaveRequested);
  connect(_buttons, &QDialogButtonBox::rejected, this, &StudioOptionsDialog::reject);
  resize(560, 480);
}

StudioOptionsDialog::~StudioOptionsDialog() {
  // The renderer takes the page's Qt widgets back before the scroll area would delete them.
  if (auto* page = static_cast<KORVidWidget*>(_page.Peek())) _renderer.Detach(page);
}

// Leaves out QDialog::reject(), so the dialog stays visible until the receiver closes it.
void StudioOptionsDialog::reject() { emit CloseRequested(); }
