#pragma once
// Measures what each preset of the rasterizer modes costs in a 3D view: the view renders the
// current scene with the preset's values (never applied to the viewer), some frames of warm-up,
// then the measured ones, whose median time is the preset's frame time; the video memory is the
// view's estimate for those values at its size.
#include <QObject>
#include <QString>
#include <optional>
#include <vector>

#include "visquality/VisQuality.h"
#include "visquality/VisQualityCostTable.h"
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
  void Cancelled();

 private:
  // The median frame time; none when cancelled.
  std::optional<double> MeasureFrames();

  Viewer3DView* _view;
  Frames _frames;
  VisQualityCostTable _table;
  bool _cancelled = false;
};
