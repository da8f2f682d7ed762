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

namespace {

GameSummary summary(const char* path, const char* title, const char* opponent, int halfMoves,
                    bool yourMove, const QDateTime& when,
                    GameSummary::Arrival arrival = GameSummary::Arrival::None)
{
    GameSummary g;
    g.path = path;
    g.title = title;
    g.opponent = opponent;
    g.halfMoves = halfMoves;
    g.yourMove = yourMove;
    g.lastChange = when;
    g.arrival = arrival;
    g.from = "Peter";
    g.lastMove = "12... Qxd4";
    return g;
}

} // namespace

// The games, one row each with its columns, news in bold; Return opens the selected one, the
// first at first.
TEST(GamesDialog, ListsTheGamesAndReturnOpensTheSelectedOne)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QList<GameSummary> games = {
        summary("/games/a.zgp", "Club final", "peter@example.net", 24, true, now.addSecs(-7300),
                GameSummary::Arrival::NewMove),
        summary("/games/b.zgp", "Winter cup", "eva@example.org", 7, false, now.addDays(-3)),
    };
    QStringList rows;
    QList<bool> bold;
    whenModalOpens([&](QWidget* d) {
        auto* list = d->findChild<QTreeWidget*>("lstGames");
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QStringList cells;
            for (int c = 0; c < 4; ++c)
                cells << list->topLevelItem(i)->text(c);
            rows << cells.join(" | ");
            bold << list->topLevelItem(i)->font(0).bold();
        }
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
    });
    EXPECT_EQ(runGamesDialog(nullptr, games), QString("/games/b.zgp"));
    EXPECT_EQ(rows, QStringList({"Club final | peter@example.net | 24 | New move from Peter: "
                                 "12... Qxd4, 2 h ago",
                                 "Winter cup | eva@example.org | 7 | Their move"}));
    EXPECT_EQ(bold, QList<bool>({true, false}));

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
