/*
 * Asks the current OpenGL context who renders, how much video memory there is and whether
 * rendering is done in software. The memory comes from the first source found: the GLX query, then
 * the NVX extension, then the ATI one. The renderer's name is looked at last and can only add the
 * software mark, never clear it.
 */
#include "Viewer3DDevice.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace {
constexpr unsigned kRendererVideoMemoryMesa = 0x8187;  // GLX_RENDERER_VIDEO_MEMORY_MESA, MiB
constexpr unsigned kRendererAcceleratedMesa = 0x8186;  // GLX_RENDERER_ACCELERATED_MESA
constexpr GLenum kDedicatedVideoMemoryNvx = 0x9047;    // GPU_MEMORY_INFO_DEDICATED_VIDMEM_NVX, KiB
constexpr GLenum kTextureFreeMemoryAti = 0x87FC;       // TEXTURE_FREE_MEMORY_ATI, KiB

std::string Text(QOpenGLFunctions* iGl, GLenum iName) {
  const auto* text = reinterpret_cast<const char*>(iGl->glGetString(iName));
  // glGetString may answer null, which a std::string must not be built from.
  return text ? text : "";
}
}  // namespace

VisQualityDevice Viewer3DDevice::FromCurrentContext() {
  VisQualityDevice device;
  QOpenGLContext* context = QOpenGLContext::currentContext();
  if (!context) return device;
  QOpenGLFunctions* gl = context->functions();
  device.renderer = Text(gl, GL_RENDERER);
  device.driver = Text(gl, GL_VERSION);
  using QueryRenderer = int (*)(int, unsigned*);
  if (auto query = reinterpret_cast<QueryRenderer>(context->getProcAddress("glXQueryCurrentRendererIntegerMESA"))) {
    unsigned value = 0;
    // A query that fails leaves the device's default in place.
    if (query(int(kRendererAcceleratedMesa), &value)) device.software = value == 0;
    if (query(int(kRendererVideoMemoryMesa), &value)) device.videoMemoryMiB = value;
  } else if (context->hasExtension("GL_NVX_gpu_memory_info")) {
    GLint kib = 0;
    gl->glGetIntegerv(kDedicatedVideoMemoryNvx, &kib);
    // From KiB to MiB: 8388608 becomes 8192.
    device.videoMemoryMiB = kib / 1024;
  } else if (context->hasExtension("GL_ATI_meminfo")) {
    GLint free[4] = {};
    gl->glGetIntegerv(kTextureFreeMemoryAti, free);
    // This extension tells the memory free now, not the total; the first of its four numbers is
    // the pool's free memory.
    device.videoMemoryMiB = free[0] / 1024;
  }
  const std::string& name = device.renderer;
  if (name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos ||
      name.find("swrast") != std::string::npos)
    device.software = true;
  return device;
}
