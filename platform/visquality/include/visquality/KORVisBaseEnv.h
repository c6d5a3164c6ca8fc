#pragma once
// The host's visualization environment: which quality-manager generation it runs. The answer
// is the catalogue's unless a host or test set one for the process.
class KORVisBaseEnv {
 public:
  static int GetVisualQualityManagerVersion();
  static void SetVisualQualityManagerVersion(int iVersion);
};
