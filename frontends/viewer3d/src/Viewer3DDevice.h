#pragma once
// What the OpenGL driver of the current context says of the device: renderer, driver version
// and, where an extension tells it, the video memory.
#include "visquality/VisQualityDevice.h"

class Viewer3DDevice {
 public:
  // Needs a current context.
  static VisQualityDevice FromCurrentContext();
};
