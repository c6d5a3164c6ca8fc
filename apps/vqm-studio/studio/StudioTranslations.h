#pragma once
// The studio's own texts and Qt's (standard buttons, file dialogs) in the language of the
// library's message catalogs, so that the menus and the panel speak the same language.
#include <QString>

class StudioTranslations {
 public:
  // The language of the process: the library's locale (--locale, VQM_LOCALE, or the system's
  // as the launcher found it), reduced to its language ("de_DE" gives "de").
  static QString Language();
  // Where the studio's .qm files are: installed beside the resources (relative to the
  // executable), else the build tree's.
  static QString Folder(const QString& iExecutableDir);
  // Loads the studio's and Qt's translations for the language into the application; false when
  // the studio has none for it (English needs none).
  static bool Install(const QString& iLanguage, const QString& iExecutableDir);
};
