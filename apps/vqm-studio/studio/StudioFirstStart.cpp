#include "StudioFirstStart.h"

#include "StudioJournalWords.h"
#include "StudioMainWindow.h"
#include "StudioMeasureActions.h"
#include "StudioPresetMeasurer.h"
#include "StudioSession.h"
#include "StudioViewerPage.h"

namespace {
// How long the first frame may take to tell the device, in polls of kPollMs.
constexpr int kPolls = 50;
constexpr int kPollMs = 100;
// Few frames a preset: the whole measuring stays within some seconds.
constexpr StudioPresetMeasurer::Frames kBriefFrames{2, 5};
}  // namespace

StudioFirstStart::StudioFirstStart(StudioMainWindow& iWindow, StudioSession& iSession, StudioMeasureActions& iActions,
                                   const QString& iSettingsFile, StudioFirstStartRule::Situation iFlags)
    : _window(iWindow), _session(iSession), _actions(iActions), _choices(iSettingsFile), _situation(std::move(iFlags)) {
  _session.AddObserver(this);
  _poll.setInterval(kPollMs);
  connect(&_poll, &QTimer::timeout, this, &StudioFirstStart::Poll);
}

StudioFirstStart::~StudioFirstStart() { _session.RemoveObserver(this); }

void StudioFirstStart::Begin() {
  _pollsLeft = kPolls;
  _poll.start();
}

void StudioFirstStart::JournalLine(const std::string& iLine) {
  const VisQuality::RenderMode mode = StudioJournalWords::ChosenMode(iLine);
  if (!_applying && mode != VisQuality::NoMode) _choices.MarkPicked(mode);
}

void StudioFirstStart::Poll() {
  StudioViewerPage* page = _window.CurrentPage();
  const std::optional<VisQualityMeasurementKey> key =
      page ? StudioPresetMeasurer::KeyOf(page->SceneKey()) : std::nullopt;
  if (!key && --_pollsLeft > 0) return;
  _poll.stop();
  const QString device = key ? QString::fromStdString(key->renderer + " / " + key->driver) : QString();
  _situation.deviceKnown = key.has_value();
  _situation.deviceSeen = key && _choices.Seen(device);
  _situation.keepsChoices = _choices.Keeps();
  _situation.picked = _choices.Picked();
  const std::vector<VisQuality::RenderMode> modes = StudioFirstStartRule::ModesToRecommend(_situation);
  if (modes.empty()) return;
  // Asked once a device: a cancelled measuring is the user's no.
  _choices.MarkSeen(device);
  if (!_actions.MeasurePresets(kBriefFrames)) return;
  _applying = true;
  _actions.ApplyRecommendedQuality(modes);
  _applying = false;
}
