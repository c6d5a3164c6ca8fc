/*
 * Puts an editor frame into a modal dialog and later finds that frame again from the sender of the
 * dialog's accept event. The two functions meet in the applicative widget: Show stores the frame
 * there and AcceptedFrame reads it back, so an accept handler needs no frame pointer of its own.
 */
#include "VisQualityEditorDialog.h"

#include "VisQualityEditorFrame.h"
#include "kor/KORFailureReport.h"
#include "kor/KORVidFraDialog.h"

namespace VisQualityEditorDialog {
KORVidFraDialog* Show(const KORString& iName, const KORUnicodeString& iTitle, VisQualityEditorFrame* iFrame,
                      KORSYPEventHandler* iOnAccept) {
  auto* pDialog = new KORVidFraDialog(nullptr, iName);
  pDialog->SetStandardButtons(KORVidFraDialog::AcceptAndRejectButtons);
  pDialog->SetDefaultButton(KORVidFraDialog::AcceptButton);
  pDialog->SetEscapeButton(KORVidFraDialog::RejectButton);
  pDialog->SetAutoClose(true);
  pDialog->SetCompactFlag(false);
  pDialog->SetResizableFlag(true);
  pDialog->SetModal(true);
  pDialog->SetApplicativeWidget(iFrame);
  pDialog->SetTitle(iTitle);
  // Attached before the dialog becomes visible, so that no accept can arrive without its handler.
  pDialog->AddHandler(KORVidFraDialog::AcceptButtonClicked(), iOnAccept);
  pDialog->SetVisibleFlag(true);
  return pDialog;
}

VisQualityEditorFrame* AcceptedFrame(KORBaseUnknown* iSender) {
  auto* pDialog = KORCast<KORVidFraDialog>(iSender);
  if (!KOR_CHECK(pDialog)) return nullptr;
  auto* pEditorFrame = KORCast<VisQualityEditorFrame>(pDialog->GetApplicativeWidget());
  if (!KOR_CHECK(pEditorFrame)) return nullptr;
  return pEditorFrame;
}
}  // namespace VisQualityEditorDialog
