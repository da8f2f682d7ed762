/*
 * Turns the environment's language settings into an ordered list of names and installs the first
 * translation found for them. The list from languagesFromEnvironment is meant for
 * installTranslations, which needs the application object to exist, as the translators become its
 * children. The language chosen is kept in one global that uiLanguage reads.
 */
#include "app/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace zugpost {

namespace {

QString g_uiLanguage;

// "de_AT.UTF-8@euro" -> "de_AT"
QString withoutCodeset(const QString& locale)
{
    // The earliest of the two stops wins, whichever order they stand in.
    qsizetype end = locale.size();
    for (QChar stop : {u'.', u'@'}) {
        const qsizetype at = locale.indexOf(stop);
        if (at >= 0 && at < end)
            end = at;
    }
    return locale.left(end);
}

bool isUntranslated(const QString& locale)
{
    return locale == u"C" || locale == u"POSIX" || locale.startsWith(u"C.");
}

} // namespace

QStringList languagesFromEnvironment(const QProcessEnvironment& environment)
{
    QStringList wanted =
        environment.value(QStringLiteral("LANGUAGE")).split(u':', Qt::SkipEmptyParts);
    if (wanted.isEmpty()) {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const QString value = environment.value(QString::fromLatin1(name));
            if (!value.isEmpty()) {
                wanted.append(value);
                break;
            }
        }
    }
    QStringList languages;
    for (const QString& entry : wanted) {
        // "de:C:fr" gives just "de": what follows the untranslated entry is never reached.
        if (isUntranslated(entry))
            break;
        const QString locale = withoutCodeset(entry);
        const QString language = locale.section(u'_', 0, 0);
        // "de_AT:fr:de" gives "de_AT", "de", "fr": the second "de" is dropped and keeps its
        // earlier place.
        for (const QString& name : {locale, language})
            if (!name.isEmpty() && !languages.contains(name))
                languages.append(name);
    }
    return languages;
}

QString installTranslations(const QStringList& languages)
{
    for (const QString& language : languages) {
        // English is the program's own text.
        if (language == u"en" || language.startsWith(u"en_"))
            return QString();
        auto* own = new QTranslator(QCoreApplication::instance());
        if (!own->load(QStringLiteral(":/i18n/zugpost_") + language)) {
            delete own;
            continue;
        }
        QCoreApplication::installTranslator(own);
        // Qt's own texts are optional: when they are not found, the program's translation still
        // counts as installed.
        auto* qt = new QTranslator(QCoreApplication::instance());
        if (qt->load(QStringLiteral("qtbase_") + language,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
        g_uiLanguage = language;
        return language;
    }
    return QString();
}

QString uiLanguage()
{
    return g_uiLanguage;
}

} // namespace zugpost
