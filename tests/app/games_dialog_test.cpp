/*
 * Fills the games dialog with made-up summaries and reads back what its list shows, then does the
 * same for the title proposed by the title dialog. The callback given to whenModalOpens copies
 * texts, fonts and colours into local variables while the dialog is open, and the comparison
 * follows after the dialog has closed. Dates are counted from the current day, so the expected
 * texts are built at run time.
 */
#include "app/dialogs/games_dialog.h"
#include "scratch.h"
#include "widget_helpers.h"

#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QTreeView>

using namespace zugpost;
using namespace zugpost::test;

namespace {

// `from` and `lastMove` are filled in for every game, yet only a row with an arrival may show
// them: the others read "Your move", "Their move" or the result.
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

// The games, one row each with its columns wide enough for them, news in bold, a deadline within
// three days in red; Return opens the selected one, the first at first.
TEST(GamesDialog, ListsTheGamesAndReturnOpensTheSelectedOne)
{
    const QDateTime now = QDateTime::currentDateTime();
    // Taken from `now`, so that both agree on the day even around midnight.
    const QDate today = now.date();
    // 7300 seconds are two hours and 100 seconds, which the row shows as "2 h ago".
    GameSummary urgent = summary("/games/a.zgp", "Club final", "peter@example.net", 24, true,
                                 now.addSecs(-7300), GameSummary::Arrival::NewMove);
    urgent.yourDays = 30;
    urgent.theirDays = 1;
    urgent.lastMoveMade = QDateTime(today.addDays(-1), QTime(12, 0));
    // Two days are within the limit of three and turn the deadline red; the 20 days of the next
    // game do not.
    urgent.daysLeft = 2;
    urgent.deadline = today.addDays(2);
    GameSummary relaxed =
        summary("/games/c.zgp", "Autumn open", "ida@example.org", 10, true, now.addDays(-1));
    relaxed.daysLeft = 20;
    relaxed.deadline = today.addDays(20);
    // It is marked as your move, but the result set below wins and the row reads "Game over: 1-0".
    GameSummary won = summary("/games/d.zgp", "Won", "carl@example.com", 3, true, now);
    won.result = "1-0";
    const QList<GameSummary> games = {
        urgent, relaxed,
        summary("/games/b.zgp", "Winter cup", "eva@example.org", 7, false, now.addDays(-3)), won};
    QStringList rows;
    QList<bool> bold;
    QList<bool> red;
    QStringList cut; // cells wider than their column
    whenModalOpens([&](QWidget* d) {
        auto* list = d->findChild<QTreeView*>("lstGames");
        const QAbstractItemModel* model = list->model();
        for (int i = 0; i < model->rowCount(); ++i) {
            QStringList cells;
            for (int c = 0; c < 8; ++c) {
                const QModelIndex cell = model->index(i, c);
                cells << cell.data().toString();
                QFont font = list->font();
                // Measured in the weight that the cell is drawn in, since bold text is wider.
                font.setBold(cell.data(Qt::FontRole).value<QFont>().bold());
                if (QFontMetrics(font).horizontalAdvance(cells.last()) > list->columnWidth(c))
                    cut << cells.last();
            }
            rows << cells.join(" | ");
            bold << model->index(i, 0).data(Qt::FontRole).value<QFont>().bold();
            // Column 4 holds the deadline. A cell without a colour of its own gives a default
            // brush, which is black and so not red.
            red << (model->index(i, 4).data(Qt::ForegroundRole).value<QBrush>().color() ==
                    QColor(192, 0, 0));
        }
        // One step down from the first row reaches the second, so the path returned must be
        // /games/c.zgp.
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
    });
    EXPECT_EQ(runGamesDialog(nullptr, games), QString("/games/c.zgp"));
    const auto day = [&today](int fromToday) {
        // The C locale keeps month names in English whatever the system language is.
        return QLocale::c().toString(today.addDays(fromToday), "d MMM");
    };
    EXPECT_EQ(rows, QStringList({"Club final | peter@example.net | 24 | New move from Peter: 12... "
                                 "Qxd4, 2 h ago | 2 days (" +
                                     day(2) + ") | 30 days | 1 day | " + day(-1),
                                 "Autumn open | ida@example.org | 10 | Your move | 20 days (" +
                                     day(20) + ") |  |  | ",
                                 "Winter cup | eva@example.org | 7 | Their move |  |  |  | ",
                                 "Won | carl@example.com | 3 | Game over: 1-0 |  |  |  | "}));
    EXPECT_EQ(bold, QList<bool>({true, false, false, false}));
    EXPECT_EQ(red, QList<bool>({true, false, false, false}));
    EXPECT_EQ(cut, QStringList());

    // Escape leaves without a choice, and the result holds no path.
    whenModalOpens([](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); });
    EXPECT_FALSE(runGamesDialog(nullptr, games));
}

TEST(TitleDialog, ProposesATitleThatCanBeChanged)
{
    QString proposed;
    whenModalOpens([&proposed](QWidget* d) {
        auto* edit = d->findChild<QLineEdit*>();
        // Read before the text is replaced, so the proposal and the returned title can be checked
        // apart.
        proposed = edit->text();
        edit->setText("Anna vs Peter, round 2");
        QTest::keyClick(edit, Qt::Key_Return);
    });
    EXPECT_EQ(runTitleDialog(nullptr, "Anna vs peter@example.net"),
              QString("Anna vs Peter, round 2"));
    EXPECT_EQ(proposed, "Anna vs peter@example.net");
}
