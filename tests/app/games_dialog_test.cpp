#include "app/dialogs/games_dialog.h"
#include "scratch.h"
#include "widget_helpers.h"

#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

using namespace zugpost;
using namespace zugpost::test;

// The games, one row each with its columns; Return opens the selected one, the first at first.
TEST(GamesDialog, ListsTheGamesAndReturnOpensTheSelectedOne)
{
    const QDateTime when(QDate(2026, 12, 20), QTime(18, 30));
    const QList<GameSummary> games = {
        {"/games/a.zgp", "Club final", "peter@example.net", 24, true, when},
        {"/games/b.zgp", "Winter cup", "eva@example.org", 7, false, when},
    };
    QStringList rows;
    whenModalOpens([&rows](QWidget* d) {
        auto* list = d->findChild<QTreeWidget*>("lstGames");
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QStringList cells;
            for (int c = 0; c < 4; ++c)
                cells << list->topLevelItem(i)->text(c);
            rows << cells.join(" | ");
        }
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
    });
    EXPECT_EQ(runGamesDialog(nullptr, games), QString("/games/b.zgp"));
    EXPECT_EQ(rows, QStringList({"Club final | peter@example.net | 24 | Your move",
                                 "Winter cup | eva@example.org | 7 | Their move"}));

    whenModalOpens([](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); });
    EXPECT_FALSE(runGamesDialog(nullptr, games));
}

TEST(TitleDialog, ProposesATitleThatCanBeChanged)
{
    QString proposed;
    whenModalOpens([&proposed](QWidget* d) {
        auto* edit = d->findChild<QLineEdit*>();
        proposed = edit->text();
        edit->setText("Anna vs Peter, round 2");
        QTest::keyClick(edit, Qt::Key_Return);
    });
    EXPECT_EQ(runTitleDialog(nullptr, "Anna vs peter@example.net"),
              QString("Anna vs Peter, round 2"));
    EXPECT_EQ(proposed, "Anna vs peter@example.net");
}
