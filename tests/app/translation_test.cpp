#include "app/dialogs/about_dialog.h"
#include "app/dialogs/help_viewer.h"
#include "app/translation.h"
#include "notation/pgn.h"

#include <QCoreApplication>
#include <QLabel>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace zugpost;

namespace {

QProcessEnvironment environment(const std::vector<std::pair<QString, QString>>& variables)
{
    QProcessEnvironment result;
    for (const auto& [name, value] : variables)
        result.insert(name, value);
    return result;
}

} // namespace

// LANGUAGE is a list and stands for all; else only the first locale variable set counts.
TEST(Translation, LanguagesAreReadAsGettextReadsThem)
{
    const struct {
        std::vector<std::pair<QString, QString>> variables;
        QStringList languages;
    } cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, {"de_DE", "de"}},
        {{{"LANG", "de_AT.UTF-8@euro"}, {"LC_MESSAGES", "fr_FR"}}, {"fr_FR", "fr"}},
        {{{"LC_ALL", "de_CH"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "it_IT"}}, {"de_CH", "de"}},
        {{{"LANGUAGE", "fr:de_DE"}, {"LANG", "it_IT.UTF-8"}}, {"fr", "de_DE", "de"}},
        {{{"LANGUAGE", "de"}}, {"de"}},
        {{{"LANGUAGE", ""}, {"LANG", "de_DE"}}, {"de_DE", "de"}},
        // C and POSIX are the untranslated program, and stop the search.
        {{{"LANG", "C.UTF-8"}}, {}},
        {{{"LANGUAGE", "fr:C:de"}}, {"fr"}},
        {{{"LC_ALL", "POSIX"}, {"LANG", "de_DE"}}, {}},
        {{}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(languagesFromEnvironment(environment(c.variables)), c.languages)
            << c.languages.join(u',').toStdString();
}

// The translators installed stay for the rest of the program.
TEST(Translation, EnglishComesFirstOrGermanWithQtsOwnTexts)
{
    EXPECT_EQ(installTranslations({"en_GB", "de"}), QString());
    EXPECT_EQ(uiLanguage(), QString());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");

    // No French translation: the next language wanted is taken, with Qt's standard buttons.
    EXPECT_EQ(installTranslations({"fr_FR", "fr", "de_AT", "de"}), "de_AT");
    EXPECT_EQ(uiLanguage(), "de_AT");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
}

// The help comes in the language chosen, a regional one falling back to its language, and in
// English where there is none.
TEST(Translation, HelpFileIsTheLanguagesOwn)
{
    EXPECT_TRUE(helpFilePath("zugpost.hlp", "de_AT").endsWith("/zugpost_de.hlp"));
    EXPECT_TRUE(helpFilePath("zugpost.hlp", "de").endsWith("/zugpost_de.hlp"));
    EXPECT_TRUE(helpFilePath("zugpost.hlp", "fr").endsWith("/zugpost.hlp"));
    EXPECT_TRUE(helpFilePath("zugpost.hlp", QString()).endsWith("/zugpost.hlp"));
}

// German runs longer than English: the About box makes room for its notice.
TEST(Translation, GermanAboutNoticeIsWhole)
{
    ASSERT_EQ(installTranslations({"de"}), "de");
    AboutDialog about;
    const auto* notice = about.findChild<QLabel*>("lblNotice");
    EXPECT_LE(notice->fontMetrics().horizontalAdvance(notice->text()), notice->width());
    EXPECT_LE(notice->geometry().right(), about.width());
}

// What a PGN file says is for every reader: the reason a move stops the export stays English
// there, while the window tells it in German.
TEST(Translation, PgnCommentStaysEnglish)
{
    ASSERT_EQ(installTranslations({"de"}), "de");
    const ChessMove up{60, 44, std::nullopt}; // e1-e3
    const RecordExport ex = exportRecord(ChessPosition::start(), {{up, QStringLiteral("Ke3")}});
    EXPECT_EQ(ex.stopReason, "so kann die Figur nicht ziehen");
    EXPECT_EQ(ex.comment, "1. Ke3: not allowed in chess (the piece cannot move that way); the "
                          "game goes on from here outside the rules");
}
