#pragma once
// A studio on the offscreen platform with one viewer, V1, as the launcher starts it, and the Qt
// widgets the renderer shows for the session's toolkit widgets. Each case starts on a repository
// of its own, so that no case finds the presets another one picked or saved.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QStatusBar>
#include <QTest>
#include <memory>

#include "StudioMainWindow.h"
#include "StudioSession.h"
#include "StudioViewerPage.h"
#include "korqt/KORQtRenderer.h"
#include "visquality/VisQualityRepository.h"

class StudioTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }

  // A capture, when given, records the session from its first command; a repository file, when
  // given, keeps the settings instead of memory.
  void Start(const QString& iCapture = QString(), const QString& iRepository = ":memory:") {
    ASSERT_TRUE(VisQualityRepository::Open(iRepository.toStdString()));
    session = std::make_unique<StudioSession>();
    if (!iCapture.isEmpty()) {
      ASSERT_TRUE(session->StartCapture(iCapture));
    }
    window = std::make_unique<StudioMainWindow>(*session, true, destroyOnClose, settingsFile);
    window->show();
    ASSERT_EQ(window->AddViewer(), "V1");
  }

  void TearDown() override {
    window.reset();
    session.reset();
  }

  // Script lines on the session, as a replayed record runs them.
  void Run(const QString& iLine) { ASSERT_TRUE(session->Run(iLine)) << iLine.toStdString(); }

  // The Qt widget shown for the toolkit widget at a script path.
  template <class T>
  T* Shown(const QString& iPath) {
    QApplication::processEvents();
    KORVidWidget* toolkit = session->FindWidget(iPath);
    EXPECT_NE(toolkit, nullptr) << iPath.toStdString();
    T* widget = qobject_cast<T*>(toolkit ? window->Renderer().WidgetFor(toolkit) : nullptr);
    EXPECT_NE(widget, nullptr) << iPath.toStdString() << " is not shown as a " << T::staticMetaObject.className();
    return widget;
  }

  // A person's pick in a combo's list, and a click on a button or check box.
  static void Pick(QComboBox* iCombo, int iIndex) {
    iCombo->showPopup();
    // A real display maps the list's window first.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(iCombo->view()->window()));
    iCombo->view()->setCurrentIndex(iCombo->model()->index(iIndex, 0));
    QTest::keyClick(iCombo->view(), Qt::Key_Return);
  }
  static void Click(QAbstractButton* iButton) {
    QTest::mouseClick(iButton, Qt::LeftButton, {}, QPoint(4, iButton->height() / 2));
  }

  // What the host's loop does between a person's actions.
  static void Settle() {
    QApplication::processEvents();
    QApplication::processEvents();
  }

  StudioViewerPage* Page() const { return window->Page("V1"); }
  QString Status() const { return window->statusBar()->currentMessage(); }

  // What --destroy-on-close asks of the panels.
  bool destroyOnClose = false;
  // Where the windows' places are kept; none by default.
  QString settingsFile;
  std::unique_ptr<StudioSession> session;
  std::unique_ptr<StudioMainWindow> window;
};
