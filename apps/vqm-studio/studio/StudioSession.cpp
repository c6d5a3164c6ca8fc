/*
 * Turns the studio's requests into calls on the command-line host it owns, and the callbacks of
 * the host's session into Qt signals. Text crosses between QString and std::string here, so the
 * windows deal in Qt types alone. Run and Replay emit CommandEnded once the host has returned,
 * after the Failure signals its callbacks emitted meanwhile.
 */
#include "StudioSession.h"

#include "VqmCommandError.h"
#include "VqmReportPrinter.h"
#include "VqmScriptLexer.h"
#include "VqmSessionHost.h"

// A stream without a buffer drops what is written to it. The host is handed this stream, so the
// member must be declared before _host: it is then built first and destroyed last.
StudioSession::StudioSession() : _unread(nullptr), _host(std::make_unique<VqmSessionHost>(_unread, _unread, false)) {
  AddObserver(this);
}

// The body runs before _host is destroyed, so there is still a session to unregister from.
StudioSession::~StudioSession() { RemoveObserver(this); }

bool StudioSession::Run(const QString& iLine) {
  // Counts before the call, so the first line is number 1; a refused line uses up its number too.
  const bool done = _host->Runner().RunLine(++_commandCount, iLine.toStdString());
  emit CommandEnded();
  return done;
}

QString StudioSession::Word(const QString& iText) {
  return QString::fromStdString(VqmScriptLexer::Quote(iText.toStdString()));
}

bool StudioSession::StartCapture(const QString& iRecord) { return _host->StartCapture(iRecord.toStdString()); }

bool StudioSession::FinishCapture() { return _host->FinishCapture(); }

bool StudioSession::Replay(const QString& iRecord) {
  const bool done = _host->Replay(iRecord.toStdString()) == 0;
  emit CommandEnded();
  return done;
}

KORVizViewer* StudioSession::FindViewer(const QString& iName) const {
  return _host->Session().FindViewer(iName.toStdString());
}

KORVidWidget* StudioSession::FindWidget(const QString& iPath) const {
  try {
    // A path that does not resolve throws; callers get null instead, while other exceptions pass
    // through.
    return _host->Session().Paths().Resolve(iPath.toStdString());
  } catch (const VqmCommandError&) {
    return nullptr;
  }
}

void StudioSession::AddObserver(VqmSessionObserver* iObserver) { _host->Session().AddObserver(iObserver); }

void StudioSession::RemoveObserver(VqmSessionObserver* iObserver) { _host->Session().RemoveObserver(iObserver); }

void StudioSession::FailureReported(const KORFailureReport& iReport) {
  emit Failure(QString::fromStdString(VqmReportPrinter::Line(iReport)));
}

void StudioSession::CommandFailed(int iLineNumber, const std::string& iReason) {
  emit Failure(QString::fromStdString(VqmScriptRunner::CommandErrorText(iLineNumber, iReason)));
}

void StudioSession::ExpectationFailed(int iLineNumber, const std::string& iFound) {
  emit Failure(QString::fromStdString(VqmScriptRunner::ExpectationText(iLineNumber, iFound)));
}

void StudioSession::FileFailed(const std::string& iReason) {
  emit Failure(QString::fromStdString(VqmScriptRunner::ErrorText(iReason)));
}
