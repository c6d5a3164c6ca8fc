#pragma once
// What the studio's launcher hands the studio module once the environment is set.
struct StudioOptions {
  bool forceNew = false;             // panels of the new generation whatever the process would choose
  bool destroyOnClose = false;       // a closed panel is destroyed rather than hidden
  bool openPanel = false;            // the first viewer's panel opens at start
  const char* capture = nullptr;     // record file to capture the session into
  const char* replay = nullptr;      // record file to play at start
  const char* screenshot = nullptr;  // image file: render after start (and replay), then exit
  const char* tour = nullptr;        // folder: play the built-in session, one image a step, then exit
  const char* scene = nullptr;       // glTF 2.0 file the 3D views show instead of the built-in objects
  bool measure = false;              // measure the presets, print their costs and the recommendation, then exit
  bool noRecommend = false;          // no recommended quality for the unchosen modes at a device's first start
  int warmUpFrames = 10;             // of each preset measured
  int measuredFrames = 60;
  int argc = 0;  // what is left for Qt
  char** argv = nullptr;
};

// The studio module's entry point, looked up by name after dlopen.
extern "C" int VqmStudioMain(const StudioOptions* iOptions);
