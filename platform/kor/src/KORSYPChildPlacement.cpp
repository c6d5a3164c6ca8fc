#include "kor/KORSYPChildPlacement.h"

#include "kor/KORSYPValue.h"

namespace {
void NoteFault(std::string& fault, const char* name, const char* type) {
  if (!fault.empty()) fault += "; ";
  fault += std::string(name) + " is not " + type;
}
}  // namespace

void KORSYPChildPlacement::ReadInt(const std::map<std::string, std::string>& iPlacement, const char* iName,
                                   int& ioValue, std::string& ioFault) {
  auto it = iPlacement.find(iName);
  if (it == iPlacement.end()) return;
  int value = 0;
  if (KORSYPValue(KORUnicodeString(it->second)).ToInt(value))
    ioValue = value;
  else
    NoteFault(ioFault, iName, "an int");
}

void KORSYPChildPlacement::ReadBool(const std::map<std::string, std::string>& iPlacement, const char* iName,
                                    bool& ioValue, std::string& ioFault) {
  auto it = iPlacement.find(iName);
  if (it == iPlacement.end()) return;
  bool value = false;
  if (KORSYPValue(KORUnicodeString(it->second)).ToBool(value))
    ioValue = value;
  else
    NoteFault(ioFault, iName, "a bool");
}
