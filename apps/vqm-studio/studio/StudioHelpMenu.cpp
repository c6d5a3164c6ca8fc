#include "StudioHelpMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QWhatsThis>

#include "StudioHelpAreas.h"
#include "StudioHelpWindow.h"
#include "VqmVersion.h"

namespace {
struct Library {
  const char* name;
  const char* licence;
};
constexpr Library kLibraries[] = {{"Qt", "LGPL-3.0"}, {"Qt Quick 3D", "GPL-3.0"}, {"SQLite", "public domain"},
                                  {"pugixml", "MIT"}, {"nlohmann-json", "MIT"},   {"CLI11", "BSD-3-Clause"}};
}  // namespace

StudioHelpMenu* StudioHelpMenu::Install(QMainWindow* iWindow) { return new StudioHelpMenu(iWindow); }

StudioHelpMenu::StudioHelpMenu(QMainWindow* iWindow) : QObject(iWindow), _window(iWindow) {
  setObjectName("HelpMenu");
  new StudioHelpAreas(this);
  QMenu* menu = iWindow->menuBar()->addMenu(tr("&Help"));
  QAction* guide = menu->addAction(tr("User's &guide"), this, &StudioHelpMenu::ShowGuide);
  guide->setObjectName("UserGuideAction");
  guide->setShortcut(QKeySequence::HelpContents);
  QAction* whatsThis = QWhatsThis::createAction(menu);
  whatsThis->setObjectName("WhatsThisAction");
  menu->addAction(whatsThis);
  menu->addSeparator();
  menu->addAction(tr("&About VQM Studio"), this, &StudioHelpMenu::ShowAbout)->setObjectName("AboutAction");
}

QString StudioHelpMenu::GuidePath(const QString& iExecutableDir) {
  const QString installed = QDir(iExecutableDir).filePath("../share/VisQualityManagementUI/guide/user-guide.md");
  return QFileInfo::exists(installed) ? QDir::cleanPath(installed) : QString(VQM_SOURCE_GUIDE);
}

StudioHelpWindow* StudioHelpMenu::ShowGuide() {
  if (!_help) {
    _help = new StudioHelpWindow(_window);
    _help->setAttribute(Qt::WA_DeleteOnClose);
    _help->ShowGuide(GuidePath(QCoreApplication::applicationDirPath()));
  }
  _help->show();
  _help->raise();
  return _help;
}

QString StudioHelpMenu::AboutText() {
  QString libraries;
  for (const Library& library : kLibraries)
    libraries += tr("<li>%1 (%2)</li>").arg(QString(library.name), QString(library.licence));
  return tr("<h3>VQM Studio %1</h3>"
            "<p>A desktop host for the visualization quality panel: simulated viewers, the panel, its "
            "advanced display and the user's presets.</p>"
            "<p>Licensed under the MIT licence.</p>"
            "<p>Built with:</p><ul>%2</ul>")
      .arg(QString(kVqmVersion), libraries);
}

QMessageBox* StudioHelpMenu::ShowAbout() {
  if (!_about) {
    _about = new QMessageBox(QMessageBox::Information, tr("About VQM Studio"), AboutText(), QMessageBox::Ok, _window);
    _about->setObjectName("AboutDialog");
    _about->setTextFormat(Qt::RichText);
    _about->setAttribute(Qt::WA_DeleteOnClose);
  }
  // Not a loop of its own: the studio goes on while it is open.
  _about->open();
  return _about;
}
