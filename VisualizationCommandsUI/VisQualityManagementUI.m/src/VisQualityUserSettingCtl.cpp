/*
 * Keeps an editable list of user presets as rows in a stack. TemplateDataUpdated fills it from the
 * repository's active presets; adding, renaming and deleting then touch only the rows, and
 * SaveInRepository writes them back by position under one transaction. A row reports its renaming
 * and deletion through handlers bound in AddPresetCtl, and the stack itself is the only record of
 * how many rows there are and what they are called. Override editing runs apart from the rows: a
 * dialog is opened for one render mode and its accept handler writes straight to the repository.
 */
#include "VisQualityUserSettingCtl.h"

#include "VisQualityEditorDialog.h"
#include "VisQualityEditorFrame.h"
#include "VisQualityUserPresetCtl.h"
#include "kor/KORFailureReport.h"
#include "kor/KORMsgCatalog.h"
#include "kor/KORRef.h"
#include "kor/KORSYPWeakMethodHandler.h"
#include "kor/KORVidLayIterator.h"
#include "kor/KORVidLayStack.h"
#include "visquality/VisQualityRepository.h"
#include "visquality/VisQualityRepositoryTransaction.h"
#include "visquality/VisQualityTools.h"

KOR_DEFINE_METACLASS(VisQualityUserSettingCtl, KORVidCtlTweakerint, "VisualizationCommandsUI")

namespace {
// One row per user id, because SaveRows has no id to give to a further row.
constexpr int kMaxUserPresets = VisQuality::User10 - VisQuality::User1 + 1;
// Past this suffix a new preset takes the last name tried, unique or not.
constexpr int kLastNameSuffix = 99999;

KORUnicodeString Message(const char* iKey, const char* iDefault) {
  return KORMsgCatalog::BuildMessage("VisQualityUserSettingCtl", iKey, iDefault);
}
}  // namespace

KORVidCtl* VisQualityUserSettingCtl::Create() {
  auto* pCtl = new VisQualityUserSettingCtl;
  pCtl->SetCustomStyle("VisQualityUserSettingCtl.sypstyle", "Default", "");
  return pCtl;
}

// Level 0 names this class's own resource file; each higher level is passed to the base one lower,
// so level 1 here is the base's level 0.
const char* VisQualityUserSettingCtl::GetResourceFilename(int iLevel) const {
  return iLevel > 0 ? KORVidCtlTweakerint::GetResourceFilename(iLevel - 1) : "VisQualityUserSettingCtl";
}

// Inactive ids are skipped, so the rows close up: with only User1 and User3 active there are two
// rows, and the next save writes them to User1 and User2.
void VisQualityUserSettingCtl::TemplateDataUpdated() {
  // Set before the closing NotifyProperty, or GetCanAddNewUserPreset would still answer false when
  // it is read again.
  _templateRead = true;
  _pStack = KORCast<KORVidLayStack>(TryRetrieveSypNamedObject("UserPresetStack"));
  for (int id = VisQuality::User1; id <= VisQuality::User10; ++id) {
    const auto preset = static_cast<VisQuality::PresetID>(id);
    if (!VisQualityRepository::GetIsActive(preset, VisQuality::StaticMode)) continue;
    AddPresetCtl(KORString("User") + KORUnicodeString::FromNum(id - VisQuality::User1).c_str(),
                 VisQualityRepository::GetPresetName(preset, VisQuality::StaticMode),
                 VisQualityRepository::GetPresetData(preset, VisQuality::StaticMode));
  }
  // The add button read the property while the template was being built, before the rows.
  NotifyProperty("CanAddNewUserPreset");
}

// Shared by loading and adding. The row gets its name and data first, then its handlers, and joins
// the stack last, so a failed check leaves no half-built row in the list.
void VisQualityUserSettingCtl::AddPresetCtl(const KORString& iWidgetName, const KORUnicodeString& iName,
                                            const VisQualityData& iData) {
  if (!KOR_CHECK(_pStack)) return;
  VisQualityUserPresetCtl* pCtl = VisQualityUserPresetCtl::Create(iWidgetName);
  if (!KOR_CHECK(pCtl)) return;
  pCtl->SetName(iName);
  pCtl->SetPresetData(iData);
  const auto bind = [pCtl](KORSYPEvent* i_pEvent, KORSYPWeakMethodHandler* iHandler) {
    // Adopted before the event is checked, so the handler's reference is released on both paths.
    auto handler = KORRef<KORSYPWeakMethodHandler>::Adopt(iHandler);
    if (KOR_CHECK(i_pEvent)) pCtl->AddHandler(i_pEvent, handler.get());
  };
  bind(VisQualityUserPresetCtl::DeletePreset(),
       KORSYPWeakMethodHandler::New(this, &VisQualityUserSettingCtl::DeleteUserPreset));
  bind(VisQualityUserPresetCtl::RenamePreset(),
       KORSYPWeakMethodHandler::New(this, &VisQualityUserSettingCtl::RenameUserPreset));
  _pStack->Append(pCtl, KORVidLayStackConstraints());
}

void VisQualityUserSettingCtl::AddUserPreset(KORBaseUnknown*, KORSYPEventArgs*) {
  // Without rows to compare with, every name would be refused up to the last suffix.
  if (!KOR_CHECK(_pStack)) return;
  VisQualityTools* pTools = VisQualityTools::GetTools(0);
  if (!KOR_CHECK(pTools)) return;
  VisQualityData newData;
  // Zero means success here. A new row starts from the Default preset's values, and without them
  // none is added.
  if (0 != pTools->GetPresetData(VisQuality::Default, newData, "")) {
    KOR_REPORT("0 == pTools->GetPresetData(VisQuality::Default, newData)");
    return;
  }

  const KORUnicodeString stem = Message("UserLabel", "User");
  // Tries suffixes from 1 upwards and takes the first free one: with rows "User.1" and "User.3"
  // the new row becomes "User.2".
  int n = 1;
  KORUnicodeString candidate = stem + "." + KORUnicodeString::FromNum(n);
  while (!IsValidUserName(candidate, nullptr) && n + 1 < kLastNameSuffix) {
    ++n;
    candidate = stem + "." + KORUnicodeString::FromNum(n);
  }
  AddPresetCtl(KORString("User") + KORUnicodeString::FromNum(n).c_str(), candidate, newData);
  NotifyProperty("CanAddNewUserPreset");
}

// A linear search through the rows. A missing stack or iterator, or a child of another type, makes
// the answer false, while an empty stack accepts any name.
bool VisQualityUserSettingCtl::IsValidUserName(const KORUnicodeString& iName,
                                               const VisQualityUserPresetCtl* iExcept) const {
  if (!KOR_CHECK(_pStack)) return false;
  const auto pItr = KORRef<KORVidLayIterator>::Adopt(_pStack->CreateIterator());
  if (!KOR_CHECK(pItr)) return false;
  bool valid = true;
  while (KORVidWidget* pChild = pItr->Next()) {
    // A renamed row already bears the name being tested and would otherwise count as its own
    // duplicate.
    if (pChild == iExcept) continue;
    const auto* pUserCtr = KORCast<VisQualityUserPresetCtl>(pChild);
    if (!KOR_CHECK(pUserCtr)) {
      valid = false;
      break;
    }
    if (pUserCtr->GetName() == iName) valid = false;
  }
  return valid;
}

// The row already holds its new name when this runs. A duplicate is only flagged on the row; the
// name is not put back.
void VisQualityUserSettingCtl::RenameUserPreset(KORBaseUnknown* iSender, KORSYPEventArgs*) {
  auto* pCtl = KORCast<VisQualityUserPresetCtl>(iSender);
  if (!KOR_CHECK(pCtl)) return;
  pCtl->SetInvalidFlag(!IsValidUserName(pCtl->GetName(), pCtl));
}

void VisQualityUserSettingCtl::DeleteUserPreset(KORBaseUnknown* iSender, KORSYPEventArgs*) {
  auto* pCtl = KORCast<VisQualityUserPresetCtl>(iSender);
  if (!KOR_CHECK(pCtl) || !KOR_CHECK(_pStack)) return;
  // The row's own event is still being dispatched: it is destroyed later, by the queue.
  if (!KOR_CHECK(_pStack->Remove(pCtl))) return;
  // The row has left the stack but lives on until the delayed destruction, so its link to a parent
  // is cut first.
  pCtl->SetParentCommand(nullptr);
  pCtl->RequestDelayedDestruction();
  // Comes after the removal, so that the child count read through the property no longer includes
  // the row: going from ten to nine allows adding again.
  NotifyProperty("CanAddNewUserPreset");
}

bool VisQualityUserSettingCtl::GetCanAddNewUserPreset() const {
  // Answered without KOR_CHECK, since a missing stack is normal until the template has been read
  // and an error only afterwards.
  if (!_templateRead) return false;
  if (!KOR_CHECK(_pStack)) return false;
  return _pStack->GetChildCount() < kMaxUserPresets;
}

void VisQualityUserSettingCtl::SaveInRepository() {
  if (!KOR_CHECK(_pStack)) return;
  // Opened before the first write. When SaveRows fails, the transaction goes out of scope without
  // Commit.
  VisQualityRepositoryTransaction transaction;
  if (SaveRows()) KOR_CHECK(transaction.Commit());
}

// Walks ids and rows side by side. With three rows, User1 to User3 are written and made active,
// and User4 to User10 are made inactive. The caller must have checked _pStack and opened the
// transaction.
bool VisQualityUserSettingCtl::SaveRows() {
  const auto pItr = KORRef<KORVidLayIterator>::Adopt(_pStack->CreateIterator());
  if (!KOR_CHECK(pItr)) return false;
  bool complete = true;
  for (int id = VisQuality::User1; id <= VisQuality::User10 && complete; ++id) {
    const auto preset = static_cast<VisQuality::PresetID>(id);
    // After the last row this is called again for each remaining id and has to go on answering
    // null.
    KORVidWidget* pChild = pItr->Next();
    if (!pChild) {
      // A freed id keeps its values and name for whoever takes it later.
      VisQualityRepository::SetIsActive(preset, false, VisQuality::StaticMode);
      continue;
    }
    const auto* pUserCtr = KORCast<VisQualityUserPresetCtl>(pChild);
    // A child of another type stops the save; ids written before it are left to the uncommitted
    // transaction.
    complete = KOR_CHECK(pUserCtr);
    if (!complete) break;
    VisQualityRepository::SetIsActive(preset, true, VisQuality::StaticMode);
    VisQualityRepository::SetPresetData(preset, pUserCtr->GetPresetData(), VisQuality::StaticMode);
    VisQualityRepository::SetPresetName(preset, pUserCtr->GetName(), VisQuality::StaticMode);
  }
  return complete;
}

void VisQualityUserSettingCtl::EditStaticOverride(KORBaseUnknown*, KORSYPEventArgs*) {
  EditOverride(VisQuality::StaticMode);
}

void VisQualityUserSettingCtl::EditDynamicOverride(KORBaseUnknown*, KORSYPEventArgs*) {
  EditOverride(VisQuality::DynamicMode);
}

// The mode travels inside the editor frame, which lets one accept handler serve both the static
// and the dynamic editor.
void VisQualityUserSettingCtl::EditOverride(VisQuality::RenderMode iMode) {
  auto onAccept = KORRef<KORSYPWeakMethodHandler>::Adopt(
      KORSYPWeakMethodHandler::New(this, &VisQualityUserSettingCtl::OverloadEditorOK));
  VisQualityEditorDialog::Show("CustomPresetEdition",
                               Message("OverloadEditorTitle", "Quality parameters and overloads"),
                               VisQualityEditorFrame::CreateOverrideEditorFrame(iMode), onAccept.get());
}

void VisQualityUserSettingCtl::OverloadEditorOK(KORBaseUnknown* iSender, KORSYPEventArgs*) {
  const VisQualityEditorFrame* pEditorFrame = VisQualityEditorDialog::AcceptedFrame(iSender);
  // Without an accepted frame nothing is written and no transaction is opened.
  if (!pEditorFrame) return;
  // The name list is one for all modes: the editors read it under StaticMode.
  VisQualityRepositoryTransaction transaction;
  VisQualityRepository::SetOverrideData(pEditorFrame->GetRenderMode(), pEditorFrame->GetPresetData());
  VisQualityRepository::SetOverrideParameters(pEditorFrame->GetOverrideParameterNames(), VisQuality::StaticMode);
  KOR_CHECK(transaction.Commit());
}
