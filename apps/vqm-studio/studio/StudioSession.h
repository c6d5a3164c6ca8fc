#pragma once
// The studio's session: the command-line host's session, commands and recorder, driven by the
// studio's menus through the same host commands a script writes ("viewer V1", "start V1" ...),
// so that a capture made in the studio replays in `vqm replay`. What the session prints comes
// back as signals: every journal line, and each failure (a failure report of the library or
// the back-end, a refused command).
#include <QObject>
#include <QString>
#include <memory>
#include <ostream>

#include "StudioLineBuffer.h"

class KORVidWidget;
class KORVizViewer;
class VqmSessionHost;

class StudioSession : public QObject {
  Q_OBJECT
 public:
  StudioSession();
  ~StudioSession() override;

  // One host command line; false when it failed (Failure told why).
  bool Run(const QString& iLine);
  // One word of a command line, quoted as the script language needs it.
  static QString Word(const QString& iText);
  bool StartCapture(const QString& iRecord);
  bool Replay(const QString& iRecord);
  KORVizViewer* FindViewer(const QString& iName) const;
  // The widget at a script path ("settings", "panel:V1/StaticCombo"), or null.
  KORVidWidget* FindWidget(const QString& iPath) const;

 signals:
  void JournalLine(const QString& iLine);
  void Failure(const QString& iText);

 private:
  void Printed(const std::string& iLine);

  StudioLineBuffer _outBuffer;
  StudioLineBuffer _errorBuffer;
  std::ostream _out;
  std::ostream _errors;
  std::unique_ptr<VqmSessionHost> _host;
  int _commandCount = 0;
};
