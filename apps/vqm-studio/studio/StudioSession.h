#pragma once
// The studio's session: the command-line host's session, commands and recorder, driven by the
// studio's menus through the same host commands a script writes ("viewer V1", "start V1" ...),
// so that a capture made in the studio replays in `vqm replay`. The studio's windows hear the
// session through its observers; each failure (a failure report of the library or the
// back-end, a refused line, a record that cannot be read) also comes as the text a person reads.
#include <QObject>
#include <QString>
#include <memory>
#include <ostream>

#include "VqmSessionObserver.h"

class KORVidWidget;
class KORVizViewer;
class VqmSessionHost;

class StudioSession : public QObject, private VqmSessionObserver {
  Q_OBJECT
 public:
  StudioSession();
  ~StudioSession() override;

  // One host command line; false when it failed (Failure told why).
  bool Run(const QString& iLine);
  // One word of a command line, quoted as the script language needs it.
  static QString Word(const QString& iText);
  bool StartCapture(const QString& iRecord);
  // False when the record could not be written whole (Failure told why).
  bool FinishCapture();
  bool Replay(const QString& iRecord);
  KORVizViewer* FindViewer(const QString& iName) const;
  // The widget at a script path ("settings", "panel:V1/StaticCombo"), or null.
  KORVidWidget* FindWidget(const QString& iPath) const;

  // Remove an observer before it goes.
  void AddObserver(VqmSessionObserver* iObserver);
  void RemoveObserver(VqmSessionObserver* iObserver);

 signals:
  void Failure(const QString& iText);
  // After each Run and each Replay, failed or not: what the windows keep for the event loop's
  // next turn can show now.
  void CommandEnded();

 private:
  void FailureReported(const KORFailureReport& iReport) override;
  void CommandFailed(int iLineNumber, const std::string& iReason) override;
  void ExpectationFailed(int iLineNumber, const std::string& iFound) override;
  void FileFailed(const std::string& iReason) override;

  // What the session prints for people goes nowhere: the windows show what they hear.
  std::ostream _unread;
  std::unique_ptr<VqmSessionHost> _host;
  int _commandCount = 0;
};
