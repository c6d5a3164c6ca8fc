/*
 * Owns one KORQtMirror and passes the renderer's calls on to it; the state and the rules about
 * order live in the mirror.
 */
#include "korqt/KORQtRenderer.h"

#include "KORQtComboAccessible.h"
#include "KORQtMirror.h"

#include <utility>

KORQtRenderer::KORQtRenderer(QWidget* hostWindow) : _mirror(new KORQtMirror(hostWindow)) {
  KORQtComboAccessible::Install();
}

// The mirror is made without a QObject parent, so this delete ends it, and with it the Qt widgets
// still attached.
KORQtRenderer::~KORQtRenderer() { delete _mirror; }

QWidget* KORQtRenderer::Attach(KORVidWidget* toolkitWindow) { return _mirror->Attach(toolkitWindow); }

void KORQtRenderer::Detach(KORVidWidget* toolkitWindow) { _mirror->Detach(toolkitWindow); }

QWidget* KORQtRenderer::WidgetFor(const KORVidWidget* toolkitWidget) const { return _mirror->WidgetFor(toolkitWidget); }

void KORQtRenderer::SetFollowNewWindows(bool follow) { _mirror->SetFollowNewWindows(follow); }

// Null once the host window is destroyed, since the mirror holds it in a QPointer.
QWidget* KORQtRenderer::HostWindow() const { return _mirror->Host(); }

void KORQtRenderer::SetPlaceholderSource(PlaceholderSource iSource) {
  _mirror->SetPlaceholderSource(std::move(iSource));
}
