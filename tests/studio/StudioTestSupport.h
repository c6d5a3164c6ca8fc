#pragma once
// A studio on the offscreen platform with one viewer, V1, as the launcher starts it.
#include <gtest/gtest.h>

#include <QStatusBar>
#include <memory>

#include "StudioMainWindow.h"
#include "StudioSession.h"
#include "StudioViewerPage.h"
#include "kor/KORDelayedDestruction.h"

class StudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    session = std::make_unique<StudioSession>();
    window = std::make_unique<StudioMainWindow>(*session, true, false);
    window->show();
    ASSERT_EQ(window->AddViewer(), "V1");
  }

  void TearDown() override {
    window.reset();
    session.reset();
  }

  // Script lines on the session, as a replayed record runs them.
  void Run(const QString& iLine) {
    ASSERT_TRUE(session->Run(iLine)) << iLine.toStdString();
    window->SyncWithSession();
  }

  StudioViewerPage* Page() const { return window->Page("V1"); }
  QString Status() const { return window->statusBar()->currentMessage(); }

  std::unique_ptr<StudioSession> session;
  std::unique_ptr<StudioMainWindow> window;
};
