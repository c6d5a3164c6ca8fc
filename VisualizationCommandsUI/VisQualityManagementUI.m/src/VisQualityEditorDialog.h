#pragma once
// The modal dialog around an old-generation editor frame that the settings page and its rows
// open: OK and Cancel, Enter accepts, resizable. It closes itself on either button and, having
// no parent command, is then destroyed by the toolkit with its frame, so nobody has to keep it.
#include "kor/KORString.h"
#include "kor/KORUnicodeString.h"

class KORBaseUnknown;
class KORSYPEventHandler;
class KORVidFraDialog;
class VisQualityEditorFrame;

namespace VisQualityEditorDialog {
// Shows the dialog; iOnAccept is bound to its accept button (the dialog keeps its own
// reference, the caller keeps its one).
KORVidFraDialog* Show(const KORString& iName, const KORUnicodeString& iTitle, VisQualityEditorFrame* iFrame,
                      KORSYPEventHandler* iOnAccept);

// The frame of the dialog that sent an accept; reports "pDialog" or "pEditorFrame" and answers
// null when the sender is not such a dialog.
VisQualityEditorFrame* AcceptedFrame(KORBaseUnknown* iSender);
}  // namespace VisQualityEditorDialog
