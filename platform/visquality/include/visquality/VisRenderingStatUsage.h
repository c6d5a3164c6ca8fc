#pragma once
// Usage statistics: how often each command type was used in this process.
class VisRenderingStatUsage {
 public:
  static void Use(int iType);
  static int GetCount(int iType);
};
