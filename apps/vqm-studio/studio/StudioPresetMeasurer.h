#pragma once
// Measures what each preset of the rasterizer modes costs in a 3D view: the view renders the
// current scene with the preset's values (never applied to the viewer), some frames of warm-up,
// then the measured ones, whose median time is the preset's frame time; the video memory is the
// view's estimate for those values at its size. It also measures what each parameter of the
// presets in force saves at the Low preset's value.
#include <QObject>
#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "StudioParameterSavings.h"

#include "visquality/VisQuality.h"
#include "visquality/VisQualityCostTable.h"
#include "visquality/VisQualityData.h"
#include "visquality/VisQualityMeasurements.h"
#include "visquality/VisQualityRecommender.h"

class Viewer3DView;

class StudioPresetMeasurer : public QObject {
  Q_OBJECT
 public:
  struct Frames {
    int warmUp = 10;
    int measured = 60;
  };
  // What the measurements of the built-in objects are kept under.
  static constexpr const char* kBuiltInScene = "built-in";

  StudioPresetMeasurer(Viewer3DView* iView, Frames iFrames);
  ~StudioPresetMeasurer() override;

  // The presets a mode's list holds, in id order.
  static std::vector<VisQuality::PresetID> PresetsOf(VisQuality::RenderMode iMode);
  // How many presets Run measures in all.
  int StepCount() const;

  // Measures every mode's presets, the event loop running meanwhile; false when cancelled,
  // the table then holding what was measured before.
  bool Run();
  const VisQualityCostTable& Table() const { return _table; }
  // What measurements of the scene (a file, or kBuiltInScene) on the device the views render on
  // are kept under; none before a frame told the device.
  static std::optional<VisQualityMeasurementKey> KeyOf(const QString& iScene);
  // The values each rasterizer mode renders with, whose parameters are measured.
  using InForce = std::map<VisQuality::RenderMode, VisQualityData>;
  // How many frame runs MeasureParameters takes for those values: per mode, the values in force
  // and each parameter whose Low value differs.
  static int ParameterStepCount(const InForce& iInForce);
  // Per mode, the values in force, then each parameter in turn at the Low preset's value with the
  // rest as in force; one whose Low value equals the one in force is skipped. False when
  // cancelled, the savings then holding the modes measured before.
  bool MeasureParameters(const InForce& iInForce);
  const std::map<VisQuality::RenderMode, std::vector<StudioParameterSavings::Saving>>& Savings() const {
    return _savings;
  }

  // The recommender for that device at those frame rates.
  static VisQualityRecommender Recommender(const VisQualityRecommender::Budgets& iBudgets);

  // Keeps the table by the device the view renders on and the scene (a file, or kBuiltInScene),
  // dated today. False, reported by the back-end, when it cannot be stored or no frame has told
  // the device yet.
  bool Save(const QString& iScene) const;

 public slots:
  // Stops at the next frame.
  void Cancel();

 signals:
  // iDone of iTotal presets measured; the one now measuring.
  void Progress(int iDone, int iTotal, VisQuality::RenderMode iMode, VisQuality::PresetID iID);
  // iDone of iTotal frame runs of MeasureParameters; the parameter now lowered, empty while the
  // values in force are measured.
  void ParameterProgress(int iDone, int iTotal, VisQuality::RenderMode iMode, const QString& iParameter);
  void Cancelled();

 private:
  // The median frame time of those values; none when cancelled.
  std::optional<double> MeasureValues(const VisQualityData& iValues, VisQuality::RenderMode iMode);
  std::optional<double> MeasureFrames();

  Viewer3DView* _view;
  Frames _frames;
  VisQualityCostTable _table;
  std::map<VisQuality::RenderMode, std::vector<StudioParameterSavings::Saving>> _savings;
  bool _cancelled = false;
};
