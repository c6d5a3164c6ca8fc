/*
 * Shows a Qt Quick scene in a widget and keeps it in step with a viewer's quality settings. Viewer
 * callbacks and camera movement lead to Refresh, where ReadViewer picks the render slot, compares
 * the result with what was last taken over, and queues an Apply that writes the settings to the
 * scene root as properties. Measuring bypasses the viewer and holds it off until EndMeasuring.
 * Separately, the window's frame signals drive a CPU timer and a pair of GPU timestamp queries,
 * whose medians feed the cost text. The window and the root object can be replaced while the
 * widget lives, so both are checked again at each show.
 */
#include "viewer3d/Viewer3DView.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLTimerQuery>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <mutex>
#include <utility>

#include "Viewer3DDevice.h"
#include "Viewer3DSphereGeometry.h"
#include "viewer3d/Viewer3DBackdrop.h"
#include "viewer3d/Viewer3DMemoryEstimate.h"
#include "visquality/KORVizViewer.h"
#include "visquality/VisQualityDevice.h"
#include "visquality/VisQualityServices.h"
#include "visquality/VisQualityTools.h"

namespace {
// Has to run before the scene's QML is loaded, since a type must be known to the engine by then;
// further views find it registered.
void RegisterSceneTypes() {
  static std::once_flag once;
  std::call_once(once, [] { qmlRegisterType<Viewer3DSphereGeometry>("Viewer3D", 1, 0, "SphereGeometry"); });
}

// The scene's shadow-map quality for a rendered side of 256, 512, 1024 or 2048.
int ShadowMapQuality(int iSide) { return iSide <= 256 ? 0 : iSide <= 512 ? 1 : iSide <= 1024 ? 2 : 3; }
}  // namespace

// Needs the application object to exist. The answer is worked out at the first call and kept for
// the process; the two windowless platforms are ruled out before a context is tried.
bool Viewer3DView::CanRender() {
  static const bool canRender = [] {
    const QString platform = QGuiApplication::platformName();
    if (platform == "offscreen" || platform == "minimal") return false;
    QOpenGLContext context;
    QOffscreenSurface surface;
    surface.create();
    return context.create() && context.makeCurrent(&surface);
  }();
  return canRender;
}

// The window is connected before the source is loaded, so no frame of the scene goes untimed. The
// first settings are applied directly instead of queued, so the view starts with the viewer's
// values.
Viewer3DView::Viewer3DView(KORVizViewer* iViewer, QWidget* iParent) : QQuickWidget(iParent), _viewer(iViewer) {
  RegisterSceneTypes();
  setObjectName("Viewer3DView");
  setResizeMode(QQuickWidget::SizeRootObjectToView);
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(320, 200);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  _rest.setSingleShot(true);
  _rest.setInterval(kSettleMilliseconds);
  connect(&_rest, &QTimer::timeout, this, &Viewer3DView::OnCameraRested);
  ConnectWindow();
  setSource(QUrl("qrc:/viewer3d/Viewer3DScene.qml"));
  if (status() == QQuickWidget::Error)
    for (const QQmlError& error : errors()) qWarning("3D view: %s", qPrintable(error.toString()));
  Subscribe();
  if (ReadViewer()) Apply();
}

Viewer3DView::~Viewer3DView() { DisconnectWindow(); }

// Does nothing while the window is unchanged, so it can be called at every show. The connections
// are direct because the handlers need the OpenGL context that is current where the signal is
// emitted.
void Viewer3DView::ConnectWindow() {
  QQuickWindow* window = quickWindow();
  if (window == _window) return;
  DisconnectWindow();
  _window = window;
  connect(window, &QQuickWindow::beforeSynchronizing, this, &Viewer3DView::OnFrameStart, Qt::DirectConnection);
  connect(window, &QQuickWindow::afterFrameEnd, this, &Viewer3DView::OnFrameEnd, Qt::DirectConnection);
  // The timer queries go with the scene graph's context, while it is current.
  connect(window, &QQuickWindow::sceneGraphInvalidated, this, &Viewer3DView::OnSceneGraphInvalidated,
          Qt::DirectConnection);
}

void Viewer3DView::DisconnectWindow() {
  if (!_window) return;
  // Cuts this object off first, so the late invalidation cannot call into a destroyed view. The
  // lambda below uses the window as its context and takes ownership of both queries; the emptied
  // pointers let a new window get its own pair.
  disconnect(_window, nullptr, this, nullptr);
  // The window invalidates its scene graph later (the widget's base does it after this object's
  // members are gone): the timer queries go with it, while their context is current.
  if (_gpuStart)
    connect(_window, &QQuickWindow::sceneGraphInvalidated, _window,
            [start = _gpuStart.release(), end = _gpuEnd.release()] {
              delete start;
              delete end;
            });
  _gpuPending = false;
  _window = nullptr;
}

void Viewer3DView::showEvent(QShowEvent* iEvent) {
  // The widget makes its scene anew when it moves to another top-level window.
  QQuickWidget::showEvent(iEvent);
  ConnectWindow();
  // A new root knows none of the settings, even though they equal the stored ones, so Apply is
  // called without asking ReadViewer.
  if (rootObject() != _root) Apply();
}

// Serves as the cleanup when creating a query fails too, so that no half pair remains; the next
// frame start then tries again.
void Viewer3DView::OnSceneGraphInvalidated() {
  _gpuStart.reset();
  _gpuEnd.reset();
  _gpuPending = false;
}

void Viewer3DView::Subscribe() {
  if (!_viewer) return;
  for (const char* name : {KORVizViewer::VIEWER_VIEWMODE_CHANGED, KORVizViewer::VIEWER_BACKGROUND_CHANGED,
                           KORVizViewer::VIEWER_QUALITY_APPLIED})
    AddCallback(_viewer, name, &Viewer3DView::ViewerChangedCB);
  AddCallback(_viewer, KORVizViewer::VIEWER_DESTROYED, &Viewer3DView::ViewerDestroyedCB);
  for (int type = 0; type < VisQualityTools::ToolsTypeCount; ++type) {
    VisQualityTools* tools = VisQualityTools::GetTools(type);
    if (!tools) continue;
    AddCallback(tools, VisQualityTools::PRESET_MODIFIED, &Viewer3DView::ViewerChangedCB);
    AddCallback(tools, VisQualityTools::RENDERMODE_MODIFIED, &Viewer3DView::ViewerChangedCB);
  }
}

void Viewer3DView::ViewerChangedCB(const char*, KORBaseUnknown*, KORNotification*, void*, int) { Refresh(); }

// From here on ReadViewer returns false and the scene keeps the last settings it was given.
void Viewer3DView::ViewerDestroyedCB(const char*, KORBaseUnknown*, KORNotification*, void*, int) { _viewer = nullptr; }

// Virtual reality wins over ray tracing and ignores movement; the other two cases each have a
// moving and a still slot.
int Viewer3DView::RenderSlot() const {
  if (!_viewer) return VisQualityTools::StaticRasterizer;
  if (_viewer->IsInVirtualReality()) return KORVizViewer::VRSlot;
  if (_viewer->ViewMode(KORVizViewer::RayTracingViewMode))
    return _moving ? VisQualityTools::GIDynamic : VisQualityTools::GIStatic;
  return _moving ? VisQualityTools::DynamicRasterizer : VisQualityTools::StaticRasterizer;
}

void Viewer3DView::Refresh() {
  if (ReadViewer()) ApplyLater();
}

// Returns true if there is something new to apply, and stores it. While measuring it returns
// false, so viewer changes cannot disturb the measured settings.
bool Viewer3DView::ReadViewer() {
  if (!_viewer || _measuring) return false;
  const int slot = RenderSlot();
  const VisQuality::RenderMode mode =
      slot == KORVizViewer::VRSlot ? VisQuality::VRMode : VisQualityTools::GetRenderModeOf(slot);
  VisQualityData values;
  VisQualityServices::GetCurrentQuality(_viewer, mode, values);
  const Viewer3DSettings settings = Viewer3DSettings::From(values, mode);
  const QString environment = QString::fromStdString(_viewer->GetInfiniteEnvironmentRootName().str());
  // The mode is compared as well as the settings, because the budget and the cost text depend on
  // it even where two modes have equal settings.
  if (_applied && settings == _settings && mode == _mode && environment == _environment) return false;
  _settings = settings;
  _mode = mode;
  _environment = environment;
  _applied = true;
  return true;
}

// Merges a burst of changes: three refreshes before the event loop runs give one Apply, which uses
// the settings stored last.
void Viewer3DView::ApplyLater() {
  if (std::exchange(_applyQueued, true)) return;
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Cleared before Apply, so a change made during it can queue another.
        _applyQueued = false;
        Apply();
      },
      Qt::QueuedConnection);
}

void Viewer3DView::MeasureWith(const Viewer3DSettings& iSettings, VisQuality::RenderMode iMode) {
  _measuring = true;
  _settings = iSettings;
  _mode = iMode;
  Apply();
}

void Viewer3DView::EndMeasuring() {
  _measuring = false;
  // Makes the next read count as new even if the viewer's settings equal the measured ones.
  _applied = false;
  Refresh();
}

void Viewer3DView::RequestFrame() {
  if (QQuickWindow* window = quickWindow()) window->update();
}

// Returns an empty text on success, else the message to show. A failed load clears the source and
// also forgets a scene loaded earlier.
QString Viewer3DView::LoadScene(const QString& iFile) {
  const QFileInfo file(iFile);
  QString problem;
  if (!file.exists())
    problem = tr("no such file");
  else if (!file.isFile())
    problem = tr("not a regular file");
  else if (file.size() > kMaxSceneBytes)
    problem = tr("larger than 256 MiB");
  else if (!file.isReadable())
    problem = tr("not readable");
  QQuickItem* root = rootObject();
  if (problem.isEmpty() && root) {
    root->setProperty("sceneSource", QUrl::fromLocalFile(file.absoluteFilePath()));
    // The outcome is read straight after the source is set, so the scene must have finished
    // loading by the time setProperty returns.
    problem = root->property("sceneError").toString();
    if (problem.isEmpty() && !root->property("ownScene").toBool()) problem = tr("nothing to show in it");
    if (!problem.isEmpty()) root->setProperty("sceneSource", QUrl());
  }
  // Kept so that Apply can hand the file to a root made later.
  _scene = problem.isEmpty() && root ? QUrl::fromLocalFile(file.absoluteFilePath()) : QUrl();
  if (problem.isEmpty()) return {};
  return tr("cannot load the scene %1: %2; the built-in scene stays").arg(iFile, problem);
}

bool Viewer3DView::ShowsOwnScene() const {
  const QQuickItem* root = rootObject();
  return root && root->property("ownScene").toBool();
}

void Viewer3DView::Apply() {
  QQuickItem* root = rootObject();
  if (root && root != _root) {
    // Connected by name, as the signal belongs to the scene's root and QQuickItem does not declare
    // it. A root already seen is skipped, which avoids double connections.
    connect(root, SIGNAL(cameraMoved()), this, SLOT(NotifyCameraMoved()));
    if (!_scene.isEmpty()) root->setProperty("sceneSource", _scene);
  }
  _root = root;
  if (root) {
    const Viewer3DSettings& s = _settings;
    const Viewer3DBackdrop backdrop = Viewer3DBackdrop::Of(_environment);
    root->setProperty("groundShadow", s.groundShadow);
    root->setProperty("objectShadow", s.objectShadow);
    root->setProperty("shadowMapQuality", ShadowMapQuality(s.shadowMapSize));
    root->setProperty("aoStrength", s.ambientOcclusion ? 100.0 : 0.0);
    // Blur levels 0 to 8 soften from 10 to 50 and sample more often.
    root->setProperty("aoSoftness", 10.0 + 5.0 * s.ambientOcclusionBlur);
    // Levels up to 2 give rate 2, 3 to 5 give 3, higher ones 4: level 4 means softness 30 and rate
    // 3.
    root->setProperty("aoSampleRate", s.ambientOcclusionBlur <= 2 ? 2 : s.ambientOcclusionBlur <= 5 ? 3 : 4);
    root->setProperty("groundReflection", s.groundReflection == Viewer3DSettings::GroundReflection::Planar);
    root->setProperty("objectReflection", static_cast<int>(s.objectReflection));
    root->setProperty("detail", s.levelOfDetail);
    root->setProperty("downsampling", s.downsampling);
    root->setProperty("cullMinPixelSize", s.cullMinPixelSize);
    root->setProperty("accumulation", s.accumulation);
    root->setProperty("bloom", s.bloom);
    root->setProperty("bloomQuality", s.bloomQuality);
    root->setProperty("depthOfField", s.depthOfField);
    root->setProperty("outline", s.outline);
    root->setProperty("skyTop", backdrop.top);
    root->setProperty("skyHorizon", backdrop.horizon);
    root->setProperty("groundColor", backdrop.ground);
  }
  emit SettingsApplied();
}

// Every call restarts the single-shot timer, so the camera counts as moving until a full settle
// interval passes without a call. Just the first call of a movement refreshes.
void Viewer3DView::NotifyCameraMoved() {
  _rest.start();
  if (_moving) return;
  _moving = true;
  Refresh();
}

void Viewer3DView::OnCameraRested() {
  _moving = false;
  Refresh();
}

double Viewer3DView::BudgetMilliseconds() const {
  const int hz = _mode == VisQuality::VRMode ? _virtualRealityHz : _moving ? _movingHz : _stillHz;
  // 50 Hz gives 20 ms; a rate of zero or less counts as 1 Hz, or 1000 ms, which avoids dividing by
  // zero.
  return 1000.0 / std::max(1, hz);
}

void Viewer3DView::SetBudgets(int iStillHz, int iMovingHz, int iVirtualRealityHz) {
  _stillHz = iStillHz;
  _movingHz = iMovingHz;
  _virtualRealityHz = iVirtualRealityHz;
}

std::int64_t Viewer3DView::VideoMemoryEstimate() const {
  const qreal ratio = devicePixelRatioF();
  // Turns logical into device pixels: 800 by 600 at a ratio of 1.5 is estimated as 1200 by 900.
  return Viewer3DMemoryEstimate::Bytes(_settings, qRound(width() * ratio), qRound(height() * ratio));
}

QString Viewer3DView::CostText() const {
  QString frame = tr("frame —");
  if (const std::optional<double> cpu = _clock.MedianCpu()) {
    frame = tr("frame %1 ms").arg(*cpu, 0, 'f', 1);
    if (const std::optional<double> gpu = _clock.MedianGpu()) frame += tr(" (GPU %1 ms)").arg(*gpu, 0, 'f', 1);
    frame += tr(" · %1 fps").arg(*_clock.FramesPerSecond(), 0, 'f', 0);
  }
  const QString view = _mode == VisQuality::VRMode ? tr("virtual reality") : _moving ? tr("moving") : tr("still");
  const double budget = BudgetMilliseconds();
  // The rate is worked back from the budget, so it shows the value after the lower limit of 1 Hz.
  QString text =
      tr("%1 · budget %2 ms (%3 Hz, %4)").arg(frame).arg(budget, 0, 'f', 1).arg(qRound(1000.0 / budget)).arg(view);
  if (const std::optional<double> cpu = _clock.MedianCpu(); cpu && *cpu > budget) text += tr(", over");
  return text + tr(" · video memory %1 MiB").arg(double(VideoMemoryEstimate()) / (1024.0 * 1024.0), 0, 'f', 1);
}

// Runs a nested event loop in 40 ms slices, so the views can go on drawing, and returns true once
// their summed frame count has stood still for 300 ms. A frame in one view restarts the quiet
// period for all; false means the time ran out. The views must outlive the wait.
bool Viewer3DView::WaitUntilIdle(const QList<Viewer3DView*>& iViews, int iTimeoutMilliseconds) {
  constexpr int kSlice = 40, kQuiet = 300;
  auto frames = [&iViews] {
    int total = 0;
    for (const Viewer3DView* view : iViews) total += view->FrameCount();
    return total;
  };
  QElapsedTimer clock, quiet;
  clock.start();
  quiet.start();
  int seen = frames();
  while (clock.elapsed() < iTimeoutMilliseconds) {
    QEventLoop loop;
    QTimer::singleShot(kSlice, &loop, &QEventLoop::quit);
    loop.exec();
    if (frames() != seen) {
      seen = frames();
      quiet.restart();
    } else if (quiet.elapsed() >= kQuiet) {
      return true;
    }
  }
  return false;
}

// The scene graph records its commands and runs them at the frame's end: the frame is timed
// from its start to after that end, the driver waited for, so that a software rasterizer's
// work counts; GPU timestamps bracket the same span.
void Viewer3DView::OnFrameStart() {
  _frameTimer.start();
  QOpenGLContext* context = QOpenGLContext::currentContext();
  if (!context) return;
  // Polled, so the GPU is not waited for here. Until the end stamp is ready no new pair is
  // recorded, and such frames add no GPU sample. A difference of 4,200,000 ns is added as 4.2 ms.
  if (_gpuPending && _gpuEnd->isResultAvailable()) {
    _clock.AddGpu(double(_gpuEnd->waitForResult() - _gpuStart->waitForResult()) / 1e6);
    _gpuPending = false;
  }
  if (!_gpuStart && context->hasExtension("GL_ARB_timer_query")) {
    _gpuStart = std::make_unique<QOpenGLTimerQuery>();
    _gpuEnd = std::make_unique<QOpenGLTimerQuery>();
    if (!_gpuStart->create() || !_gpuEnd->create()) OnSceneGraphInvalidated();
  }
  if (_gpuStart && !_gpuPending) _gpuStart->recordTimestamp();
}

void Viewer3DView::OnFrameEnd() {
  // An end without a start is ignored; the timer is invalidated below so that one start counts
  // once.
  if (!_frameTimer.isValid()) return;
  if (QOpenGLContext* context = QOpenGLContext::currentContext()) {
    if (_gpuEnd && !_gpuPending) {
      _gpuEnd->recordTimestamp();
      _gpuPending = true;
    }
    // Must come before the elapsed time is read, or work still queued in the driver would be
    // missed.
    context->functions()->glFinish();
    // A context is current here, so the device can be described from it; one already set is left
    // alone.
    if (!VisQualityDevice::GetCurrent()) VisQualityDevice::SetCurrent(Viewer3DDevice::FromCurrentContext());
  }
  _lastFrameMilliseconds = double(_frameTimer.nsecsElapsed()) / 1e6;
  _clock.AddCpu(_lastFrameMilliseconds);
  _frameTimer.invalidate();
  ++_frames;
  emit FrameDrawn();
}
