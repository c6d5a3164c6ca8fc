// The device a script names is the back-end's device too, as a host that learns it from its
// driver tells it (each case runs in a process of its own: the device is the process's).
#include <gtest/gtest.h>

#include <sstream>

#include "VqmSessionHost.h"
#include "visquality/VisQualityDevice.h"
#include "visquality/VisQualityRepository.h"

namespace {

TEST(VqmCostCommands, TheNamedDeviceIsTheBackEndsDevice) {
  ASSERT_TRUE(VisQualityRepository::Open(":memory:"));
  std::ostringstream out;
  std::ostringstream errors;
  VqmSessionHost host(out, errors, false);
  ASSERT_TRUE(host.Runner().RunLine(1, "costs device \"Desktop GPU\" \"Vendor 1.0\" memory=8192")) << errors.str();
  const auto& device = VisQualityDevice::GetCurrent();
  ASSERT_TRUE(device);
  EXPECT_EQ(device->renderer, "Desktop GPU");
  EXPECT_EQ(device->driver, "Vendor 1.0");
  EXPECT_EQ(device->KnownVideoMemoryMiB(), 8192);

  ASSERT_TRUE(host.Runner().RunLine(2, "costs device llvmpipe Mesa")) << errors.str();
  EXPECT_EQ(VisQualityDevice::GetCurrent()->renderer, "llvmpipe");
  EXPECT_FALSE(VisQualityDevice::GetCurrent()->KnownVideoMemoryMiB());
}

}  // namespace
