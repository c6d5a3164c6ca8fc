#include "kor/KORSYPChildPlacement.h"

#include "kor/KORSYPValue.h"

namespace {
void NoteFault(std::string& fault, const char* name, const char* type) {
  if (!fault.empty()) fault += "; ";
  fault += std::string(name) + " is not " + type;
}
}  // namespace

void KORSYPChildPlacement::ReadInt(const KORSYPPlacement& iPlacement, const char* iName, int& ioValue,
                                   std::string& ioFault) {
  const std::string_view* text = iPlacement.Find(iName);
  if (!text) return;
  int value = 0;
  if (KORSYPValue(KORUnicodeString(std::string(*text))).ToInt(value))
    ioValue = value;
  else
    NoteFault(ioFault, iName, "an int");
}

void KORSYPChildPlacement::ReadBool(const KORSYPPlacement& iPlacement, const char* iName, bool& ioValue,
                                    std::string& ioFault) {
  const std::string_view* text = iPlacement.Find(iName);
  if (!text) return;
  bool value = false;
  if (KORSYPValue(KORUnicodeString(std::string(*text))).ToBool(value))
    ioValue = value;
  else
    NoteFault(ioFault, iName, "a bool");
}
