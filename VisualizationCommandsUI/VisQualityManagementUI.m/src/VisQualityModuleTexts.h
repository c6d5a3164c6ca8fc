#pragma once
// Message texts the library reads once, when it is loaded, and keeps for the process.
#include "kor/KORUnicodeString.h"

struct VisQualityModuleTexts {
  // catalog "VisNewQualityEditorFrame"
  KORUnicodeString deletePresetLbl;
  KORUnicodeString enterPresetNameLbl;
  KORUnicodeString saveIconDisable;
  KORUnicodeString saveIconEnable;
  KORUnicodeString settingsToSaveLbl;
  // catalog "VisNewQualityParamUI"
  KORUnicodeString warningBtnGPU;
  KORUnicodeString warningBtnHQAO;
  KORUnicodeString warningMsgLODNoEffect;
  KORUnicodeString warningBtnNoEffect;
  KORUnicodeString warningBtnRTLumora;
  KORUnicodeString warningBtnStaticShadow;

  static VisQualityModuleTexts ReadFromCatalogs();
};
