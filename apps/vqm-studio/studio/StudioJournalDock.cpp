#include "StudioJournalDock.h"

#include <QFontDatabase>
#include <QPlainTextEdit>

StudioJournalDock::StudioJournalDock(QWidget* iParent)
    : QDockWidget(tr("Back-end log"), iParent), _text(new QPlainTextEdit) {
  setObjectName("JournalDock");
  _text->setReadOnly(true);
  _text->setMaximumBlockCount(5000);
  _text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  setWidget(_text);
}

void StudioJournalDock::AppendLine(const QString& iLine) { _text->appendPlainText(iLine); }

void StudioJournalDock::AppendFailure(const QString& iText) {
  _text->appendHtml("<span style=\"color:#b00020\">" + iText.toHtmlEscaped() + "</span>");
}

QString StudioJournalDock::Text() const { return _text->toPlainText(); }
