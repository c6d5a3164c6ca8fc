#pragma once
// The settings page of the user presets (ids User1 to User10), placed by the host among its
// options. It lists them as rows in the stack "UserPresetStack", in the order they are saved
// in, and lets the user add, rename, edit and delete them; nothing reaches the repository
// until the host commits the page (SaveInRepository), which writes the whole list at once.
// Its override editors write on their own accept.
#include "VisQualityManagementUIExport.h"
#include "kor/KORString.h"
#include "kor/KORUnicodeString.h"
#include "kor/KORVidCtlTweakerint.h"
#include "visquality/VisQuality.h"
#include "visquality/VisQualityData.h"

class KORSYPEventArgs;
class KORSYPMetaClassBuilder;
class KORVidLayStack;
class VisQualityUserPresetCtl;

class VQMUI_EXPORT VisQualityUserSettingCtl : public KORVidCtlTweakerint {
  KOR_DECLARE_METACLASS(VisQualityUserSettingCtl)
 public:
  // A page with the "Default" style, showing the repository's active user presets.
  static KORVidCtl* Create();

  const char* GetResourceFilename(int iLevel) const override;
  void TemplateDataUpdated() override;

  // Published handlers, bound by the template to its buttons.
  void AddUserPreset(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  void EditStaticOverride(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  void EditDynamicOverride(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);

  // Fewer than ten rows.
  bool GetCanAddNewUserPreset() const;

  // Row n becomes User(n), active; the remaining ids become inactive and keep their values and
  // names. All in one repository transaction: an interrupted save leaves the old list.
  void SaveInRepository();
  // The host's OK.
  void Commit() override { SaveInRepository(); }

  static KORSYPMetaClassBuilder* CreateSYPMetaClassBuilder();

 protected:
  VisQualityUserSettingCtl() = default;
  ~VisQualityUserSettingCtl() override = default;

 private:
  void AddPresetCtl(const KORString& iWidgetName, const KORUnicodeString& iName, const VisQualityData& iData);
  void DeleteUserPreset(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  void RenameUserPreset(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  void EditOverride(VisQuality::RenderMode iMode);
  void OverloadEditorOK(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  // No row but iExcept (may be null) bears the name; case-sensitive.
  bool IsValidUserName(const KORUnicodeString& iName, const VisQualityUserPresetCtl* iExcept) const;
  bool SaveRows();

  KORVidLayStack* _pStack = nullptr;
  // The template's bindings read the page before TemplateDataUpdated has looked for the stack.
  bool _templateRead = false;
};
