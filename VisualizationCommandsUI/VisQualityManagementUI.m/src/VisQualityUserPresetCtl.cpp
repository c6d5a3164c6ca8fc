/*
 * Keeps one preset's name and values and turns user actions into events. A rename or a deletion
 * request goes through Raise to whoever listens, while an edit opens a dialog and its result
 * returns later through EditorAccepted. Handlers are expected to read the row's state through its
 * getters, so state is stored before anything is announced.
 */
#include "VisQualityUserPresetCtl.h"

#include "VisQualityEditorDialog.h"
#include "VisQualityEditorFrame.h"
#include "VisQualityEventSlot.h"
#include "kor/KORFailureReport.h"
#include "kor/KORMsgCatalog.h"
#include "kor/KORRef.h"
#include "kor/KORSYPEventArgs.h"
#include "kor/KORSYPWeakMethodHandler.h"

KOR_DEFINE_METACLASS(VisQualityUserPresetCtl, KORVidCtl, "VisualizationCommandsUI")

VisQualityUserPresetCtl::VisQualityUserPresetCtl(KORBaseUnknown* iParent, const KORString& iName)
    : KORVidCtl(iParent, iName) {}

VisQualityUserPresetCtl* VisQualityUserPresetCtl::Create(const KORString& iName) {
  auto* pCtl = new VisQualityUserPresetCtl(nullptr, iName);
  pCtl->SetCustomStyle("VisQualityUserPresetCtl.sypstyle", "Default", "");
  return pCtl;
}

// Level 0 is this class's own resource; higher levels are passed to the base class, counted from
// there.
const char* VisQualityUserPresetCtl::GetResourceFilename(int iLevel) const {
  return iLevel > 0 ? KORVidCtl::GetResourceFilename(iLevel - 1) : "VisQualityUserPresetCtl";
}

// Replaces the values silently: no property notification and no event.
void VisQualityUserPresetCtl::SetPresetData(const VisQualityData& iData) {
  if (iData != _data) _data = iData;
}

void VisQualityUserPresetCtl::SetName(const KORUnicodeString& iName) {
  // Setting the same name again raises no second RenamePreset.
  if (iName == _name) return;
  _name = iName;
  NotifyProperty("Name");
  Raise(RenamePreset());
}

void VisQualityUserPresetCtl::SetInvalidFlag(bool iInvalid) {
  if (iInvalid == _invalidFlag) return;
  _invalidFlag = iInvalid;
  NotifyProperty("InvalidFlag");
}

// The row stays as it is; removing it is up to the event's handler.
void VisQualityUserPresetCtl::Delete(KORBaseUnknown*, KORSYPEventArgs*) { Raise(DeletePreset()); }

void VisQualityUserPresetCtl::Edit(KORBaseUnknown*, KORSYPEventArgs*) {
  const KORUnicodeString title =
      KORMsgCatalog::BuildMessage("VisQualityUserPresetCtl", "PresetEditorTitle", "Edit preset : ") + _name;
  // Adopt takes over the reference from New, and onAccept holds it during the Show call.
  auto onAccept = KORRef<KORSYPWeakMethodHandler>::Adopt(
      KORSYPWeakMethodHandler::New(this, &VisQualityUserPresetCtl::EditorAccepted));
  VisQualityEditorDialog::Show("UserPresetEdition", title,
                               VisQualityEditorFrame::CreatePresetEditorFrame(_data, VisQuality::StaticMode),
                               onAccept.get());
}

void VisQualityUserPresetCtl::EditorAccepted(KORBaseUnknown* iSender, KORSYPEventArgs*) {
  // Without an accepted frame the old values stay. An accepted edit raises no event, so the new
  // values are seen only through GetPresetData.
  if (const VisQualityEditorFrame* pEditorFrame = VisQualityEditorDialog::AcceptedFrame(iSender))
    _data = pEditorFrame->GetPresetData();
}

void VisQualityUserPresetCtl::Raise(KORSYPEvent* iEvent) {
  const auto pArgs = KORRef<KORSYPEventArgs>::Adopt(new KORSYPEventArgs(iEvent));
  KOR_CHECK(Dispatch(pArgs));
}

KORSYPEvent* VisQualityUserPresetCtl::DeletePreset() {
  // The slot is built on the first call, which is also when ClassMetaObject is needed, and all
  // rows share it.
  static VisQualityEventSlot slot("DeletePreset", ClassMetaObject());
  return slot.Get();
}

KORSYPEvent* VisQualityUserPresetCtl::RenamePreset() {
  static VisQualityEventSlot slot("RenamePreset", ClassMetaObject());
  return slot.Get();
}
