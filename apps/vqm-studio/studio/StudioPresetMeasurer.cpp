/*
 * Times frames of a 3D view under chosen values: Run does it for the presets of each rasterizer
 * mode, MeasureParameters for the values in force and their lowered variants. Both walk the modes
 * and pass one set of values at a time to MeasureValues, which hands them to the view and lets
 * MeasureFrames collect times in a nested event loop. Results gather in _table and _savings.
 * Because events keep running, Cancel can arrive in the middle; it sets _cancelled, on which the
 * nested loop and both walks end. Either walk finishes with EndMeasuring, cancelled or not.
 */
#include "StudioPresetMeasurer.h"

#include <QDate>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstddef>

#include "viewer3d/Viewer3DSettings.h"
#include "viewer3d/Viewer3DView.h"
#include "visquality/VisQualityData.h"
#include "visquality/VisQualityDevice.h"
#include "visquality/VisQualityMeasurements.h"
#include "visquality/VisQualityRecommender.h"
#include "visquality/VisQualityTools.h"

namespace {
// A frame asked for while the view was not ready to draw is asked for again this often.
constexpr int kRetryMilliseconds = 250;

// The values in force with one parameter at the Low preset's value, per parameter whose Low
// value differs; a mode without a Low preset lowers nothing.
std::vector<std::pair<KORUnicodeString, VisQualityData>> Lowered(const VisQualityData& iInForce,
                                                                 VisQuality::RenderMode iMode) {
  std::vector<std::pair<KORUnicodeString, VisQualityData>> lowered;
  VisQualityData low;
  if (!VisQualityTools::FindPreset(VisQuality::Low, iMode, &low)) return lowered;
  for (const auto& [name, value] : iInForce) {
    const KORUnicodeString* lowValue = low.Find(name);
    // A parameter the Low preset lacks, or already has at the same value, would measure the same
    // picture again, so it costs no frame run.
    if (!lowValue || *lowValue == value) continue;
    // Each set starts from a fresh copy of the values in force, so the changes do not add up:
    // three differing parameters give three sets, each one change away from iInForce.
    VisQualityData values = iInForce;
    values.SetValue(name, *lowValue);
    lowered.emplace_back(name, values);
  }
  return lowered;
}
}  // namespace

// At least one frame is measured, since the median needs a time to pick; Frames{-5, 0} becomes {0,
// 1}.
StudioPresetMeasurer::StudioPresetMeasurer(Viewer3DView* iView, Frames iFrames)
    : _view(iView), _frames{std::max(0, iFrames.warmUp), std::max(1, iFrames.measured)} {}

StudioPresetMeasurer::~StudioPresetMeasurer() = default;

std::vector<VisQuality::PresetID> StudioPresetMeasurer::PresetsOf(VisQuality::RenderMode iMode) {
  std::vector<VisQuality::PresetID> presets;
  // The null output asks just whether the mode has the preset; Run fetches the values later.
  for (int i = 0; i < VisQuality::PresetIDCount; ++i)
    if (VisQualityTools::FindPreset(VisQuality::AllPresetIDs[i], iMode, nullptr))
      presets.push_back(VisQuality::AllPresetIDs[i]);
  return presets;
}

int StudioPresetMeasurer::StepCount() const {
  int steps = 0;
  // Counts through the same PresetsOf that Run walks, so the total and the steps done agree at the
  // end.
  for (VisQuality::RenderMode mode : VisQualityRecommender::kModes) steps += int(PresetsOf(mode).size());
  return steps;
}

bool StudioPresetMeasurer::Run() {
  _cancelled = false;
  const int total = StepCount();
  int done = 0;
  for (VisQuality::RenderMode mode : VisQualityRecommender::kModes) {
    for (VisQuality::PresetID id : PresetsOf(mode)) {
      emit Progress(done, total, mode, id);
      VisQualityData values;
      VisQualityTools::FindPreset(id, mode, &values);
      const std::optional<double> frameMs = MeasureValues(values, mode);
      // No time means cancelled. This break leaves the inner loop, and the check of _cancelled
      // after it leaves the outer one.
      if (!frameMs) break;
      // The memory estimate is read before the next values reach the view, so it belongs to the
      // preset just timed. The division turns 536870912 into 512.
      _table.Set(mode, id, VisQualityCost{*frameMs, double(_view->VideoMemoryEstimate()) / (1024.0 * 1024.0)});
      ++done;
    }
    if (_cancelled) break;
  }
  _view->EndMeasuring();
  if (!_cancelled) emit Progress(total, total, VisQuality::NoMode, VisQuality::Invalid);
  return !_cancelled;
}

int StudioPresetMeasurer::ParameterStepCount(const InForce& iInForce) {
  int steps = 0;
  // The 1 is the run with the values in force: two modes with three and no differing parameters
  // take (1 + 3) + (1 + 0) = 5 runs.
  for (const auto& [mode, values] : iInForce) steps += 1 + int(Lowered(values, mode).size());
  return steps;
}

bool StudioPresetMeasurer::MeasureParameters(const InForce& iInForce) {
  _cancelled = false;
  const int total = ParameterStepCount(iInForce);
  int done = 0;
  for (const auto& [mode, inForce] : iInForce) {
    emit ParameterProgress(done, total, mode, QString());
    // The unchanged values are timed first, as the base that the mode's savings are worked out
    // from.
    const std::optional<double> presetMs = MeasureValues(inForce, mode);
    if (!presetMs) break;
    ++done;
    std::vector<StudioParameterSavings::Measured> measured;
    for (const auto& [name, values] : Lowered(inForce, mode)) {
      emit ParameterProgress(done, total, mode, QString::fromStdString(name.str()));
      const std::optional<double> frameMs = MeasureValues(values, mode);
      if (!frameMs) break;
      measured.push_back({name.str(), *frameMs});
      ++done;
    }
    if (_cancelled) break;
    // Stored once all the mode's parameters are timed; a cancel in the middle leaves the mode's
    // earlier entry, if any, as it was.
    _savings[mode] = StudioParameterSavings::From(*presetMs, measured);
  }
  _view->EndMeasuring();
  if (!_cancelled) emit ParameterProgress(total, total, VisQuality::NoMode, QString());
  return !_cancelled;
}

std::optional<double> StudioPresetMeasurer::MeasureValues(const VisQualityData& iValues, VisQuality::RenderMode iMode) {
  _view->MeasureWith(Viewer3DSettings::From(iValues, iMode), iMode);
  return MeasureFrames();
}

std::optional<double> StudioPresetMeasurer::MeasureFrames() {
  std::vector<double> times;
  int drawn = 0;
  QEventLoop loop;
  QTimer retry;
  retry.setInterval(kRetryMilliseconds);
  const QMetaObject::Connection frames = connect(_view, &Viewer3DView::FrameDrawn, &loop, [&] {
    // Counts the frame before comparing: with 10 warm-up and 60 measured frames, frames 11 to 70
    // are timed and the 70th ends the loop.
    if (++drawn > _frames.warmUp) times.push_back(_view->LastFrameMilliseconds());
    if (int(times.size()) >= _frames.measured)
      loop.quit();
    else  // the next frame once this one has ended
      QTimer::singleShot(0, _view, &Viewer3DView::RequestFrame);
    // Restarts the interval at each frame, so the timer asks again only after a full interval
    // without one.
    retry.start();
  });
  const QMetaObject::Connection cancel = connect(this, &StudioPresetMeasurer::Cancelled, &loop, &QEventLoop::quit);
  connect(&retry, &QTimer::timeout, _view, &Viewer3DView::RequestFrame);
  retry.start();
  _view->RequestFrame();
  // Quitting a loop that has not started has no effect, so a cancel from a slot of the progress
  // signal must be caught here by the flag.
  if (!_cancelled) loop.exec();
  disconnect(frames);
  disconnect(cancel);
  if (_cancelled) return std::nullopt;
  // A full sort is not needed for one element. With 60 times this picks index 30, the 31st
  // smallest; an even count gives the upper of the two middle times, not their mean.
  const std::size_t middle = times.size() / 2;
  std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(middle), times.end());
  return times[middle];
}

void StudioPresetMeasurer::Cancel() {
  // The signal ends a loop already waiting; the flag stops the walks and a MeasureFrames that has
  // not begun to wait.
  _cancelled = true;
  emit Cancelled();
}

std::optional<VisQualityMeasurementKey> StudioPresetMeasurer::KeyOf(const QString& iScene) {
  const std::optional<VisQualityDevice>& device = VisQualityDevice::GetCurrent();
  if (!device) return std::nullopt;
  return VisQualityMeasurementKey{device->renderer, device->driver, iScene.toStdString()};
}

VisQualityRecommender StudioPresetMeasurer::Recommender(const VisQualityRecommender::Budgets& iBudgets) {
  const std::optional<VisQualityDevice>& device = VisQualityDevice::GetCurrent();
  std::optional<double> videoMiB;
  // Stays empty when the device is not known yet or its video memory is not, so the recommender is
  // told that no figure exists instead of getting a zero.
  if (const auto known = device ? device->KnownVideoMemoryMiB() : std::nullopt) videoMiB = double(*known);
  return VisQualityRecommender(iBudgets, videoMiB);
}

bool StudioPresetMeasurer::Save(const QString& iScene) const {
  const std::optional<VisQualityMeasurementKey> key = KeyOf(iScene);
  return key && VisQualityMeasurements::Save(*key, {_table, QDate::currentDate().toString(Qt::ISODate).toStdString()});
}
