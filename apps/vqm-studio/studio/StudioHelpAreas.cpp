#include "StudioHelpAreas.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QPlainTextEdit>

#include "StudioAppliedQualityView.h"
#include "StudioJournalDock.h"
#include "StudioPreview.h"

namespace {
struct AreaText {
  QString name;
  QString description;
};

void Apply(QWidget* iWidget, const AreaText& iText) {
  // Texts an area gives itself stay.
  if (iWidget->accessibleName().isEmpty()) iWidget->setAccessibleName(iText.name);
  if (iWidget->accessibleDescription().isEmpty()) iWidget->setAccessibleDescription(iText.description);
  if (iWidget->whatsThis().isEmpty()) iWidget->setWhatsThis("<b>" + iText.name + "</b><p>" + iText.description);
}
}  // namespace

StudioHelpAreas::StudioHelpAreas(QObject* iParent) : QObject(iParent) {
  qApp->installEventFilter(this);
  for (QWidget* widget : QApplication::allWidgets()) Describe(widget);
}

bool StudioHelpAreas::eventFilter(QObject* iWatched, QEvent* iEvent) {
  if (iEvent->type() == QEvent::Polish && iWatched->isWidgetType()) Describe(static_cast<QWidget*>(iWatched));
  return QObject::eventFilter(iWatched, iEvent);
}

void StudioHelpAreas::Describe(QWidget* iWidget) const {
  if (qobject_cast<StudioPreview*>(iWidget))
    return Apply(iWidget, {tr("Preview of the still view"),
                           tr("The viewer's scene drawn with the quality its still view renders with: shadows, "
                              "reflections, bloom and smoothing follow the preset in force. The caption under it "
                              "names the preset and the values shown.")});
  if (qobject_cast<StudioAppliedQualityView*>(iWidget))
    return Apply(iWidget, {tr("Applied quality"),
                           tr("Per render mode, the preset the viewer renders with and the value of each of its "
                              "parameters. The mode of the still view is in bold.")});
  if (qobject_cast<QPlainTextEdit*>(iWidget) && qobject_cast<StudioJournalDock*>(iWidget->parentWidget()))
    return Apply(iWidget, {tr("Back-end journal"),
                           tr("The quality back-end's raw log: every call that changed a viewer or the settings, "
                              "in order, as the back-end writes it; failures in red.")});
  auto* window = qobject_cast<QMainWindow*>(iWidget->parentWidget());
  if (window && window->centralWidget() == iWidget)
    Apply(iWidget,
          {tr("Viewers"), tr("One tab per simulated viewer. File > New viewer adds one; Viewer > Visualization quality "
                             "(F4) opens the quality panel of the viewer shown.")});
}
