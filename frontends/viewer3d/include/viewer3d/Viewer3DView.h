#pragma once
// A back-end viewer rendered as a Qt Quick 3D scene. It follows the values applied to the
// viewer through the back-end's notifications: the still view's values while the camera rests,
// the moving view's while the user orbits, pans or zooms and for a short time after, the
// virtual-reality values in virtual reality. It draws on demand only, and measures what each
// frame costs.
#include <QElapsedTimer>
#include <QPointer>
#include <QQuickWidget>
#include <QTimer>
#include <memory>

#include "kor/KOREventSubscriber.h"
#include "viewer3d/Viewer3DFrameClock.h"
#include "viewer3d/Viewer3DSettings.h"

class KORVizViewer;
class QQuickItem;
class QQuickWindow;
class KORBaseUnknown;
class KORNotification;
class QOpenGLTimerQuery;

class Viewer3DView : public QQuickWidget, public KOREventSubscriber {
  Q_OBJECT
 public:
  // How long the camera rests before the still view's values render again.
  static constexpr int kSettleMilliseconds = 350;

  explicit Viewer3DView(KORVizViewer* iViewer, QWidget* iParent = nullptr);
  ~Viewer3DView() override;

  // Whether an OpenGL context can be made on this platform; without one the host shows
  // something else.
  static bool CanRender();

  // The slot (tools type or the virtual-reality slot) whose values render now.
  int RenderSlot() const;
  bool IsMoving() const { return _moving; }
  const Viewer3DSettings& Settings() const { return _settings; }
  VisQuality::RenderMode RenderMode() const { return _mode; }
  // Frames drawn since the view was made.
  int FrameCount() const { return _frames; }
  const Viewer3DFrameClock& Clock() const { return _clock; }
  // The frame-time budget of the render mode in force, in milliseconds.
  double BudgetMilliseconds() const;
  // Frames per second asked of the still, moving and virtual-reality views.
  void SetBudgets(int iStillHz, int iMovingHz, int iVirtualRealityHz);
  // The video memory the settings take at the view's size.
  std::int64_t VideoMemoryEstimate() const;
  // "frame 12.3 ms (GPU 4.1 ms) · 81 fps · budget 16.7 ms (60 Hz, still) · video memory 24.1 MiB"
  QString CostText() const;

  // The largest model file LoadScene reads.
  static constexpr qint64 kMaxSceneBytes = qint64(256) << 20;
  // Shows the user's glTF 2.0 model (a regular file of at most 256 MiB) instead of the
  // built-in objects. Answers what went wrong, empty when it loaded; after a failure the
  // built-in scene stays.
  QString LoadScene(const QString& iFile);
  bool ShowsOwnScene() const;

  // Runs the event loop until none of the views has drawn a frame for a while (accumulation
  // included); false when one still draws after the time given.
  static bool WaitUntilIdle(const QList<Viewer3DView*>& iViews, int iTimeoutMilliseconds = 20000);

  // Reads the viewer again (the notifications do this; hosts call it after changing the
  // catalogue or the repository underneath). Settings() follows at once; the scene takes the
  // values at the event loop's next turn, once for every change made until then.
  void Refresh();

  // Renders these settings, as the given mode's, instead of the viewer's until EndMeasuring:
  // what a preset would cost, without applying it to the viewer.
  void MeasureWith(const Viewer3DSettings& iSettings, VisQuality::RenderMode iMode);
  void EndMeasuring();
  // Asks for one more frame, drawn when the event loop next runs.
  void RequestFrame();
  // The time of the last frame drawn, to its end; 0 before the first.
  double LastFrameMilliseconds() const { return _lastFrameMilliseconds; }

 public slots:
  // What a user's camera move does (the scene calls it; so may hosts and tests): the moving
  // view's values render until the camera rests.
  void NotifyCameraMoved();

 signals:
  void FrameDrawn();
  void SettingsApplied();

 protected:
  void showEvent(QShowEvent* iEvent) override;

 private:
  void ConnectWindow();
  void DisconnectWindow();
  void ViewerChangedCB(const char*, KORBaseUnknown*, KORNotification*, void*, int);
  void ViewerDestroyedCB(const char*, KORBaseUnknown*, KORNotification*, void*, int);
  void Subscribe();
  // Reads the values the viewer renders now; true when they differ from the ones shown.
  bool ReadViewer();
  void Apply();
  void ApplyLater();
  void OnCameraRested();
  void OnFrameStart();
  void OnFrameEnd();
  void OnSceneGraphInvalidated();

  KORVizViewer* _viewer;
  Viewer3DSettings _settings;
  VisQuality::RenderMode _mode = VisQuality::StaticMode;
  QString _environment;
  QUrl _scene;
  bool _moving = false;
  bool _applied = false;
  bool _measuring = false;
  bool _applyQueued = false;
  QTimer _rest;
  QPointer<QQuickWindow> _window;
  QPointer<QQuickItem> _root;
  int _frames = 0;
  double _lastFrameMilliseconds = 0;
  QElapsedTimer _frameTimer;
  Viewer3DFrameClock _clock;
  std::unique_ptr<QOpenGLTimerQuery> _gpuStart;
  std::unique_ptr<QOpenGLTimerQuery> _gpuEnd;
  bool _gpuPending = false;
  int _stillHz = 60;
  int _movingHz = 30;
  int _virtualRealityHz = 90;
};
