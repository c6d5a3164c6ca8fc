#include <QApplication>
#include <iostream>

#include "StudioMainWindow.h"
#ifdef VQM_STUDIO_VIEWER3D
#include "StudioFirstStart.h"
#include "StudioMeasureRun.h"
#endif
#include "StudioOptions.h"
#include "StudioScreenshot.h"
#include "StudioSession.h"
#include "StudioTour.h"
#include "StudioTranslations.h"
#include "StudioViewerPage.h"

extern "C" __attribute__((visibility("default"))) int VqmStudioMain(const StudioOptions* iOptions) {
  int argc = iOptions->argc;
  QApplication application(argc, iOptions->argv);
  QApplication::setOrganizationName("VisQualityManagementUI");
  QApplication::setApplicationName("VQM Studio");
  StudioTranslations::Install(StudioTranslations::Language(), QCoreApplication::applicationDirPath());
  StudioSession session;
  // Failures show in the window; a terminal, when there is one, sees them too.
  QObject::connect(&session, &StudioSession::Failure,
                   [](const QString& text) { std::cerr << text.toStdString() << "\n"; });
  if (iOptions->capture && !session.StartCapture(iOptions->capture)) return 1;

  if (iOptions->measure) {
#ifdef VQM_STUDIO_VIEWER3D
    return StudioMeasureRun::Run(iOptions->scene ? QString::fromLocal8Bit(iOptions->scene) : QString(),
                                 {iOptions->warmUpFrames, iOptions->measuredFrames}, std::cout, std::cerr);
#else
    std::cerr << "error: cannot measure: this studio is built without the 3D view\n";
    return 1;
#endif
  }
  if (iOptions->scene) StudioViewerPage::SetSceneFile(QString::fromLocal8Bit(iOptions->scene));
  // A picture or a tour shows the windows where they first open, whatever the user last did.
  const bool interactive = !iOptions->tour && !iOptions->screenshot;
  StudioMainWindow window(session, iOptions->forceNew, iOptions->destroyOnClose,
                          interactive ? StudioWindowSettings::DefaultFile() : QString());
  window.show();
#ifdef VQM_STUDIO_VIEWER3D
  StudioFirstStartRule::Situation running;
  running.replaying = iOptions->replay != nullptr;
  running.screenshot = iOptions->screenshot != nullptr;
  running.touring = iOptions->tour != nullptr;
  running.turnedOff = iOptions->noRecommend;
  // Heard from the start, so that what a replay chooses is a choice too.
  StudioFirstStart firstStart(window, session, window.MeasureActions(),
                              interactive ? StudioWindowSettings::DefaultFile() : QString(), running);
#endif
  int status = 0;
  if (iOptions->replay)
    status = session.Replay(iOptions->replay) ? 0 : 1;
  else if (window.AddViewer().isEmpty())
    status = 1;
  if (status == 0 && iOptions->openPanel && !window.SetPanelOpen(true)) status = 1;
  if (iOptions->tour)
    status = status != 0 ? status : StudioTour::Play(window, session, iOptions->tour);
  else if (iOptions->screenshot) {
    QString error;
    if (!StudioScreenshot::Save(&window, iOptions->screenshot, &error)) {
      std::cerr << "error: cannot write the screenshot: " << error.toStdString() << "\n";
      status = 1;
    }
  } else if (status == 0 || !iOptions->replay) {
#ifdef VQM_STUDIO_VIEWER3D
    firstStart.Begin();
#endif
    status = application.exec();
  }
  // The record takes its place only now; one that could not be written whole fails the run.
  if (!session.FinishCapture()) status = 1;
  return status;
}
