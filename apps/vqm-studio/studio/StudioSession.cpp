/*
 * Lets the user interface drive a session host by text lines and hear back through signals. The
 * host writes to two streams: output lines pass through Printed, which sorts them by prefix, while
 * error lines go straight out as Failure.
 */
#include "StudioSession.h"

#include "VqmCommandError.h"
#include "VqmSessionHost.h"
#include "kor/KORRecord.h"

// Members are built in declaration order, buffers, streams, then host, and destroyed in reverse,
// so the streams outlive the host that writes to them.
StudioSession::StudioSession()
    : _outBuffer([this](const std::string& line) { Printed(line); }),
      _errorBuffer([this](const std::string& line) { emit Failure(QString::fromStdString(line)); }),
      _out(&_outBuffer),
      _errors(&_errorBuffer),
      // Traced: every journal line comes back through the output as it is recorded.
      _host(std::make_unique<VqmSessionHost>(_out, _errors, true)) {}

// Defined here because unique_ptr needs the complete VqmSessionHost type to delete it.
StudioSession::~StudioSession() = default;

// The count rises before the run, so the first line is number 1 and a failed line uses up its
// number too.
bool StudioSession::Run(const QString& iLine) { return _host->Runner().RunLine(++_commandCount, iLine.toStdString()); }

QString StudioSession::Word(const QString& iText) {
  return QString::fromStdString(KORRecord::QuoteWord(iText.toStdString()));
}

bool StudioSession::StartCapture(const QString& iRecord) { return _host->StartCapture(iRecord.toStdString()); }

bool StudioSession::Replay(const QString& iRecord) { return _host->Replay(iRecord.toStdString()) == 0; }

KORVizViewer* StudioSession::FindViewer(const QString& iName) const {
  return _host->Session().FindViewer(iName.toStdString());
}

KORVidWidget* StudioSession::FindWidget(const QString& iPath) const {
  try {
    return _host->Session().Paths().Resolve(iPath.toStdString());
  } catch (const VqmCommandError&) {
    return nullptr;
  }
}

void StudioSession::Printed(const std::string& iLine) {
  const QString line = QString::fromStdString(iLine);
  // The six characters of "trace " are cut off, a report keeps its prefix, and other output is
  // dropped.
  if (line.startsWith("trace "))
    emit JournalLine(line.mid(6));
  else if (line.startsWith("report "))
    emit Failure(line);
}
