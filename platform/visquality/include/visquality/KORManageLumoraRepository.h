#pragma once
// Whether the host renders with its ray tracer. The catalogue's answer unless a host or test
// set one for the process.
class KORManageLumoraRepository {
 public:
  static bool KORGetUseRTLumora();
  static void KORSetUseRTLumora(bool iUse);
};
