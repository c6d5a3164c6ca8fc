/*
 * Gathers message texts from two catalogs into one structure returned by value, so that its users
 * need no further catalog lookup.
 */
#include "VisQualityModuleTexts.h"

#include "kor/KORMsgCatalog.h"

VisQualityModuleTexts VisQualityModuleTexts::ReadFromCatalogs() {
  // Each helper fixes one catalog, so a key must go through the helper of the catalog that defines
  // it; the same key given to the other would be searched in the wrong place.
  auto frame = [](const char* key) { return KORMsgCatalog::BuildMessage("VisNewQualityEditorFrame", key, ""); };
  auto param = [](const char* key) { return KORMsgCatalog::BuildMessage("VisNewQualityParamUI", key, ""); };
  VisQualityModuleTexts texts;
  texts.deletePresetLbl = frame("DeletePresetLbl.Text");
  texts.enterPresetNameLbl = frame("EnterPresetNameLbl.Text");
  texts.saveIconDisable = frame("SaveIconDisable.Text");
  texts.saveIconEnable = frame("SaveIconEnable.Text");
  texts.settingsToSaveLbl = frame("SettingsToSaveLbl.Text");
  texts.warningBtnGPU = param("WarningBtnGPU.Tooltip");
  texts.warningBtnHQAO = param("WarningBtnHQAO.Tooltip");
  texts.warningMsgLODNoEffect = param("WarningMsgLODNoEffect.Tooltip");
  texts.warningBtnNoEffect = param("WarningBtnNoEffect.Tooltip");
  texts.warningBtnRTLumora = param("WarningBtnRTLumora.Tooltip");
  texts.warningBtnStaticShadow = param("WarningBtnStaticShadow.Tooltip");
  return texts;
}
