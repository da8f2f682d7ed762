// Run at several scales (see tests.cmake): every window of the program opens on the screen.
#include "app/dialogs/games_dialog.h"
#include "app/dialogs/help_viewer.h"
#include "app/dialogs/note_dialog.h"
#include "app/dialogs/password_store.h"
#include "app/dialogs/promotion_dialog.h"
#include "app/main_window.h"
#include "app/widgets/board_view.h"
#include "app/widgets/centring.h"
#include "board_fixture.h"
#include "board_input.h"
#include "settings/mail_commands.h"
#include "widget_helpers.h"

#include <QAction>
#include <QScreen>
#include <QTest>

using namespace zugpost;
using namespace zugpost::test;

namespace {

QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Text for failure messages, such as "718,100 560x480".
QString describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

class OnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.start();
        // The frame geometry is settled only once the window is shown; a failed ASSERT here also
        // keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Declared before window, so it is constructed first and destroyed last.
    ScratchEnvironment scratch;
    MainWindow window{linkedDelivery()};
};

} // namespace

TEST_F(OnScreen, EveryDialogOpensOnTheScreen)
{
    ASSERT_TRUE(available().contains(window.frameGeometry()))
        << describe(window.frameGeometry()).toStdString() << " on "
        << describe(available()).toStdString();

    QList<GameSummary> games;
    for (int i = 0; i < 12; ++i) {
        GameSummary game;
        game.path = QStringLiteral("/games/%1.zgp").arg(i);
        game.title = QStringLiteral("Correspondence championship, preliminary group %1").arg(i);
        game.opponent = QStringLiteral("a.very.long.opponent.address.%1@example.org").arg(i);
        game.halfMoves = 80;
        game.yourMove = i % 2 == 0;
        game.lastChange = QDateTime::currentDateTime();
        games.append(game);
    }
    Context& cx = window.context();
    // cellRect() counts from the board's own corner, while the promotion dialog is given screen
    // coordinates, hence mapToGlobal().
    const QRect h8 = window.board()->geometryNow().cellRect(cell("h8"));
    const QRect h8OnScreen(window.board()->mapToGlobal(h8.topLeft()), h8.size());
    // Each entry pairs a label for failure messages with a call that returns once its dialog has
    // closed. The lambdas capture locals by reference, so they may run only inside this test.
    const std::pair<const char*, std::function<void()>> dialogs[] = {
        {"Games", [&] { runGamesDialog(&window, games); }},
        {"About", [this] { window.action(Command::About)->trigger(); }},
        {"Mail Setup", [&cx] { editMailSetup(cx); }},
        {"Mail Options", [&cx] { editMailOptions(cx); }},
        {"note", [this] { runNoteDialog(&window); }},
        {"password", [this] { askPassword(&window, "anna", "mail.example.org"); }},
        {"promotion", [&] { runPromotionDialog(&window, Side::White, h8OnScreen); }},
        {"message",
         [this] {
             window.shell().messageBox("Do you wish to save first?", MsgIcon::Question,
                                       MsgButtons::YesNoCancel);
         }},
        {"title", [this] { runTitleDialog(&window, "Club game"); }},
        {"choice",
         [this] {
             runChoiceDialog(&window, "Which game?", {"One", "Two"});
         }},
        {"open",
         [this] {
             window.shell().openFileDialog({"Zugpost (*.zgp)|*.zgp", "zgp", {}, {}});
         }},
    };
    for (const auto& [what, open] : dialogs) {
        // Empty again for each dialog: should the callback never run, the isEmpty() check below
        // reports it.
        QRect frame;
        whenModalOpens([&frame](QWidget* d) {
            QTest::qWait(100); // a frame watch that places again has done so
            frame = d->frameGeometry();
            if (auto* queen = d->findChild<PromotionImage*>("imgPromotion0"))
                QTest::mouseClick(queen, Qt::LeftButton);
            else
                d->close();
        });
        open();
        EXPECT_FALSE(frame.isEmpty()) << what;
        EXPECT_TRUE(available().contains(frame)) << what << ": " << describe(frame).toStdString()
                                                 << " on " << describe(available()).toStdString();
    }
}

// Help stands beside the main window where the screen has room, else over the move list; never
// over the board.
TEST_F(OnScreen, HelpLeavesTheBoardInSight)
{
    // Help is not modal: trigger() returns with the window open, so the test looks it up as a
    // child of the main window and closes it itself.
    window.action(Command::HelpContents)->trigger();
    auto* help = window.findChild<HelpViewer*>();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    QTest::qWait(100);
    // Only the board counts here, in screen coordinates like frameGeometry(); Help may cover other
    // parts of the main window.
    const QRect board(window.board()->mapToGlobal(QPoint(0, 0)), window.board()->size());
    EXPECT_TRUE(available().contains(help->frameGeometry()))
        << describe(help->frameGeometry()).toStdString();
    EXPECT_FALSE(help->frameGeometry().intersects(board))
        << describe(help->frameGeometry()).toStdString() << " " << describe(board).toStdString();
    help->close();
}

// Beside the owner where there is room, right first; else over its part right of what stays in
// sight, narrowed to fit; a window beside a square never covers it.
TEST(Placement, BesideOrOverKeepsTheBoardInSight)
{
    const QRect screen(0, 0, 1280, 1024);
    const QRect owner(100, 100, 543, 454), board(100, 200, 368, 313);
    const QSize help(560, 480);
    // The owner ends at 100 + 543 = 643, and 643 + 560 = 1203 still fits in 1280, so help goes to
    // the right.
    EXPECT_EQ(besideOrOver(help, owner, board, screen), QRect(643, 100, 560, 480));
    const QRect rightEdge(700, 100, 543, 454), boardThere(700, 200, 368, 313);
    // On the right 1243 + 560 would pass 1280, so it goes left: 700 - 560 = 140.
    EXPECT_EQ(besideOrOver(help, rightEdge, boardThere, screen), QRect(140, 100, 560, 480));
    const QRect middle(350, 100, 543, 454), boardMiddle(350, 200, 368, 313);
    // Neither side has 560 free, so it covers the owner from the board's right edge, 350 + 368 =
    // 718, and ends at 1278 with its width kept.
    EXPECT_EQ(besideOrOver(help, middle, boardMiddle, screen), QRect(718, 100, 560, 480));
    const QRect small(0, 0, 640, 512);
    // Only 640 - 418 = 222 is left beside the board, so the width shrinks to that; the height
    // stays, as 30 + 480 = 510 is within 512.
    EXPECT_EQ(besideOrOver(help, QRect(50, 30, 543, 454), QRect(50, 130, 368, 313), small),
              QRect(418, 30, 222, 480));

    const QRect square(600, 300, 32, 32);
    // Right of the square with a gap of 4: 600 + 32 + 4 = 636. It is centred vertically: QRect
    // puts the square's centre at y 315, and 315 - 25 = 290.
    EXPECT_EQ(besideTarget(QSize(200, 50), square, screen), QRect(636, 290, 200, 50));
    const QRect atTheEdge(1240, 300, 32, 32);
    // There is no room on the right, so the gap of 4 is kept on the left: 1240 - 4 - 200 = 1036.
    EXPECT_EQ(besideTarget(QSize(200, 50), atTheEdge, screen), QRect(1036, 290, 200, 50));
    // Each axis moves by itself, x from -20 to 0 and y to 1024 - 100 = 924; the size stays.
    EXPECT_EQ(keptWithin(QRect(-20, 1000, 100, 100), screen), QRect(0, 924, 100, 100));
}
