#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace zugpost {

// The languages the user asked for, most wanted first, read as gettext reads them: the list in
// LANGUAGE, or else the first of LC_ALL, LC_MESSAGES and LANG that is set. Unlike gettext, the
// list counts in the C locale too, so that LANGUAGE=de alone gives German. Each entry comes without
// its codeset and modifier, followed by its bare language ("de_AT.UTF-8" gives "de_AT", "de").
// "C" and "POSIX" stand for the untranslated program and end the list.
QStringList languagesFromEnvironment(const QProcessEnvironment& environment);

// Installs the program's translation for the first of the languages that has one, and Qt's own
// for the same language (standard buttons, the file dialog). Returns that language, or an empty
// text when the program stays in English.
QString installTranslations(const QStringList& languages);

// The language installTranslations chose, for files that come per language (the help).
QString uiLanguage();

} // namespace zugpost
