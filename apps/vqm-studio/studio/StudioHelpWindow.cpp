#include "StudioHelpWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

StudioHelpWindow::StudioHelpWindow(QWidget* iParent) : QWidget(iParent, Qt::Window), _browser(new QTextBrowser) {
  setObjectName("HelpWindow");
  setWindowTitle(tr("VQM Studio — User's guide"));
  _browser->setObjectName("HelpBrowser");
  _browser->setOpenExternalLinks(true);
  _browser->setAccessibleName(tr("User's guide"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(_browser);
  resize(720, 640);
}

void StudioHelpWindow::ShowGuide(const QString& iPath) {
  const QFileInfo guide(iPath);
  if (!guide.isReadable()) {
    _browser->setPlainText(tr("The user's guide was not found at %1.").arg(QDir::toNativeSeparators(iPath)));
    return;
  }
  // Pictures and other pages of the guide are found beside it.
  _browser->setSearchPaths({guide.absolutePath()});
  _browser->setSource(QUrl::fromLocalFile(guide.absoluteFilePath()), QTextDocument::MarkdownResource);
}
