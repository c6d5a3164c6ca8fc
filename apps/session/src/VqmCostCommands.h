#pragma once
// Measured costs and the recommended starting quality: `costs load FILE` stores a cost table in
// the repository and takes its device and scene as the session's; `costs device RENDERER DRIVER
// [memory=MIB] [scene=NAME]` names another device (as a host learns it from its driver; the
// back-end's VisQualityDevice follows);
// `recommend V [still=HZ] [moving=HZ] [vr=HZ]` prints per rasterizer mode the preset to start
// with and why, from what was measured on the session's device and scene only.
class VqmCommandTable;

class VqmCostCommands {
 public:
  static void Register(VqmCommandTable& ioTable);
};
