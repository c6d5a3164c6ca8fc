/*
 * Tells whether a parameter is overridden in this object's mode, and with which value.
 */
#include "visquality/VisQualityOverrides.h"

#include "visquality/VisQualityBackEnd.h"
#include "visquality/VisQualityCatalog.h"
#include "visquality/VisQualityRepository.h"

bool VisQualityOverrides::IsSet(const KORUnicodeString& iName, KORUnicodeString& oValue) const {
  if (!VisQualityBackEnd::GetCatalog().FindParameter(iName, _mode)) return false;
  // Names are listed under StaticMode whatever _mode is; only the values are read per mode. Both
  // are fetched on first need.
  if (!_names) _names = VisQualityRepository::GetOverrideParameters(VisQuality::StaticMode);
  if (_names->Locate(iName) == 0) return false;
  if (!_values) _values = VisQualityRepository::GetOverrideData(_mode);
  return _values->GetValue(iName, oValue) == 0;
}
