#pragma once
// One row of the settings page's user presets: a preset's name and values. The user renames it
// in the name field, edits its values in a modal editor dialog and asks for its deletion; the
// row reports renames and deletion requests as events and leaves the decisions to the page,
// which shows its verdict on the name through "InvalidFlag". The row never writes to the
// repository.
#include "kor/KORUnicodeString.h"
#include "kor/KORVidCtl.h"
#include "visquality/VisQualityData.h"

class KORSYPEvent;
class KORSYPEventArgs;
class KORSYPMetaClassBuilder;

class VisQualityUserPresetCtl : public KORVidCtl {
  KOR_DECLARE_METACLASS(VisQualityUserPresetCtl)
 public:
  // A row of that widget name, with the "Default" style.
  static VisQualityUserPresetCtl* Create(const KORString& iName);

  const char* GetResourceFilename(int iLevel) const override;

  VisQualityData GetPresetData() const { return _data; }
  void SetPresetData(const VisQualityData& iData);
  KORUnicodeString GetName() const { return _name; }
  // A new name is announced, then "RenamePreset" is raised, so the page judges the new name.
  void SetName(const KORUnicodeString& iName);
  bool GetInvalidFlag() const { return _invalidFlag; }
  void SetInvalidFlag(bool iInvalid);

  // Published handlers, bound by the template to the row's buttons.
  void Delete(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  void Edit(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);

  // Events, each made once per process; the page binds them directly.
  static KORSYPEvent* DeletePreset();
  static KORSYPEvent* RenamePreset();

  static KORSYPMetaClassBuilder* CreateSYPMetaClassBuilder();

 protected:
  VisQualityUserPresetCtl(KORBaseUnknown* iParent, const KORString& iName);
  ~VisQualityUserPresetCtl() override = default;

 private:
  void EditorAccepted(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  void Raise(KORSYPEvent* iEvent);

  VisQualityData _data;
  KORUnicodeString _name;
  bool _invalidFlag = false;
};
