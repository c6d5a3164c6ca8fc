/*
 * Finds the process's language and loads the matching translation files into the application.
 * Install needs the application object to exist, since the translators are installed in it and
 * owned by it.
 */
#include "StudioTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include "kor/KORResourcePath.h"

namespace {
bool Load(const QString& iFile, const QString& iFolder) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(iFile, iFolder) && QCoreApplication::installTranslator(translator)) return true;
  // The application would otherwise keep the unused translator as its child until exit.
  delete translator;
  return false;
}
}  // namespace

QString StudioTranslations::Language() {
  const QString locale = QString::fromStdString(KORResourcePath::GetLocale());
  // Cuts at the first of each separator: "pt_BR.UTF-8" gives "pt" at the underscore, while
  // "de.UTF-8" needs the second cut and "sr@latin" the third.
  return locale.section('_', 0, 0).section('.', 0, 0).section('@', 0, 0).toLower();
}

QString StudioTranslations::Folder(const QString& iExecutableDir) {
  const QString installed = QDir(iExecutableDir).filePath("../share/VisQualityManagementUI/translations");
  return QFileInfo(installed).isDir() ? QDir::cleanPath(installed) : QString(VQM_BUILD_TRANSLATIONS);
}

bool StudioTranslations::Install(const QString& iLanguage, const QString& iExecutableDir) {
  if (iLanguage.isEmpty() || iLanguage == "en") return false;
  if (!Load("vqm-studio_" + iLanguage, Folder(iExecutableDir))) return false;
  // Qt's own texts are a nicety: without them the standard buttons stay English.
  Load("qtbase_" + iLanguage, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  return true;
}
