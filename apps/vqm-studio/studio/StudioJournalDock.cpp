#include "StudioJournalDock.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <algorithm>

namespace {
// The lines the dock keeps; older ones go.
constexpr int kShownLines = 5000;
}  // namespace

StudioJournalDock::StudioJournalDock(QWidget* iParent)
    : QDockWidget(tr("Back-end log"), iParent), _text(new QPlainTextEdit) {
  setObjectName("JournalDock");
  _text->setReadOnly(true);
  _text->setMaximumBlockCount(kShownLines);
  _text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  setWidget(_text);
}

void StudioJournalDock::AppendLine(const QString& iLine) {
  if (_pending.isEmpty()) QMetaObject::invokeMethod(this, &StudioJournalDock::ShowPending, Qt::QueuedConnection);
  _pending << iLine;
}

void StudioJournalDock::ShowPending() {
  if (_pending.isEmpty()) return;
  // Lines the dock would drop at once are never inserted.
  const qsizetype kept = std::min<qsizetype>(_pending.size(), kShownLines);
  _text->appendPlainText(QStringList(_pending.end() - kept, _pending.end()).join('\n'));
  _pending.clear();
}

void StudioJournalDock::AppendFailure(const QString& iText) {
  ShowPending();
  _text->appendHtml("<span style=\"color:#b00020\">" + iText.toHtmlEscaped() + "</span>");
}

QString StudioJournalDock::Text() {
  ShowPending();
  return _text->toPlainText();
}
