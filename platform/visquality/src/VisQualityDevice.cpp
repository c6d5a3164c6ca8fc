/*
 * Holds one optional device for the whole process, empty until SetCurrent stores one and replaced
 * by each later call.
 */
#include "visquality/VisQualityDevice.h"

#include <utility>

namespace {
std::optional<VisQualityDevice>& Current() {
  static std::optional<VisQualityDevice> device;
  return device;
}
}  // namespace

const std::optional<VisQualityDevice>& VisQualityDevice::GetCurrent() { return Current(); }

void VisQualityDevice::SetCurrent(VisQualityDevice iDevice) { Current() = std::move(iDevice); }
