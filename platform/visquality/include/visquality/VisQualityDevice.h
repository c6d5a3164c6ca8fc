#pragma once
// The graphics device the viewers render on, as the host learns it from its driver. A
// software renderer reports the system's memory as its own, so its figure counts as unknown.
#include <cstdint>
#include <optional>
#include <string>

struct VisQualityDevice {
  std::string renderer;
  std::string driver;
  std::optional<std::int64_t> videoMemoryMiB;  // as the driver reports it
  bool software = false;

  // The video memory to decide on: none for a software renderer or a driver that says nothing.
  std::optional<std::int64_t> KnownVideoMemoryMiB() const { return software ? std::nullopt : videoMemoryMiB; }

  // The device the host set; none before.
  static const std::optional<VisQualityDevice>& GetCurrent();
  static void SetCurrent(VisQualityDevice iDevice);
};
