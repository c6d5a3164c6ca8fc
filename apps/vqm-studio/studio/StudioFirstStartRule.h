#pragma once
// Whether the studio, at its start, gives the render modes whose preset the user never chose the
// quality recommended for the device: only at the first start on that device, only when a person
// (not a replay, a picture or a tour) drives the studio, and never for a mode the user chose a
// preset for. A measuring run (--measure) never opens the window this is asked in.
#include <set>
#include <vector>

#include "visquality/VisQuality.h"

struct StudioFirstStartRule {
  struct Situation {
    // The rasterizer modes the user ever picked, edited or saved a preset for.
    std::set<VisQuality::RenderMode> picked;
    // A frame told the device the views render on.
    bool deviceKnown = false;
    // The recommendation was already given on this device.
    bool deviceSeen = false;
    // A settings file keeps the user's choices: without one a later choice would be forgotten.
    bool keepsChoices = false;
    bool replaying = false;
    bool screenshot = false;
    bool touring = false;
    bool turnedOff = false;  // --no-recommend
  };

  // The modes to measure and give the recommendation to, in mode order; none when nothing is to be done.
  static std::vector<VisQuality::RenderMode> ModesToRecommend(const Situation& iSituation);
  // The modes the recommendation is about: the rasterizer family's.
  static const std::vector<VisQuality::RenderMode>& Modes();
};
