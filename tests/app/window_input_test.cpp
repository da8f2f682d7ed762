/*
 * Plays on a real main window with mouse and key events and compares what the board shows, what
 * the move list says and what the game holds. A drag is a press, which takes the piece into the
 * hand, and a release, which drops it; a timer brings back a piece that is held or stranded too
 * long. Squares are numbered row by row from a8 = 0, so e2 is 6 * 8 + 4 = 52 and e4 is 36. Tests
 * that change the game directly call window.sync() before they go on, and an action for a modal
 * window is set up before the input that opens it.
 */
#include "app/dialogs/help_viewer.h"
#include "app/dialogs/promotion_dialog.h"
#include "app/main_window.h"
#include "app/widgets/board_view.h"
#include "board_fixture.h"
#include "board_input.h"
#include "widget_helpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace zugpost;
using namespace zugpost::test;

namespace {

// Gives each test a freshly started window and the two halves of a drag as separate calls, so that
// a test can look at the board, or let time pass, while the piece is in the hand.
class DragTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.start();
        // The events are aimed at places on the screen, so the window has to be there first. A
        // fatal failure in SetUp keeps the test's body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Only the first half of a drag: the piece stays in the hand until a release, a time-out or a
    // command ends it.
    void press(int from) { pressOn(window, from); }

    void moveAndRelease(QWidget* target)
    {
        // The namespace has to be named: inside the class, the members called moveAndRelease hide
        // the free function.
        test::moveAndRelease(window, overWidget(window, target));
    }
    void moveAndRelease(int to) { test::moveAndRelease(window, cellCentre(window, to)); }

    // Each line holds one full move, with White's half before the tab and Black's after it. A line
    // that ends in the tab therefore means that Black has not answered yet.
    QStringList listLines() const
    {
        auto* list = window.findChild<QListWidget*>("lstMoves");
        QStringList lines;
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }

    // Where the piece in the hand is drawn, in the board's coordinates; empty when there is none.
    QRect held() const { return window.board()->heldPieceRect(window.board()->geometryNow()); }

    // Declared before the window, so it is constructed first and destroyed after it.
    ScratchEnvironment scratch;
    MainWindow window{linkedDelivery()};
};

TEST_F(DragTest, PawnFromE2ToE4)
{
    press(52);
    // The board stops showing the piece on its square as soon as it is lifted, before any move is
    // made.
    EXPECT_EQ(shownOn(window, 52), piece(""));
    QTest::mouseMove(window.board(), cellCentre(window, 36));
    EXPECT_EQ(held().center(), cellCentre(window, 36)); // the piece follows the pointer

    QTest::mouseRelease(window.board(), Qt::LeftButton, {}, cellCentre(window, 36));
    EXPECT_TRUE(held().isEmpty());
    EXPECT_EQ(shownOn(window, 36), piece("P"));
    EXPECT_EQ(shownOn(window, 52), piece(""));
    EXPECT_EQ(listLines(), QStringList{"01. e4, \t"});
    EXPECT_EQ(window.game().sideToMove, Side::Black);
    // A finished drop has to stop the timer, or it would go off later with nothing in the hand.
    EXPECT_FALSE(window.shell().dragTimer()->isActive());
}

// The list changes only the lines that changed: each step shows what the game's lines are.
TEST_F(DragTest, ListFollowsMovesCheckMarksAndTakeBacks)
{
    const auto drag = [&](const char* from, const char* to) {
        press(cell(from));
        moveAndRelease(cell(to));
    };
    drag("e2", "e4");
    drag("e7", "e5");
    drag("g1", "f3");
    EXPECT_EQ(listLines(), QStringList({"01. e4, \te5", "02. Nf3, \t"}));
    // The button puts a check mark on the last move made, whatever the position: Nf3 becomes Nf3+
    // although that knight attacks no king.
    QTest::mouseClick(window.findChild<QToolButton*>("cmdCheck"), Qt::LeftButton);
    EXPECT_EQ(listLines(), QStringList({"01. e4, \te5", "02. Nf3+, \t"}));
    // Takes back one half move: the second line held only Nf3+, so the whole line goes. The next
    // one removes just e5 and leaves the line with White's half.
    window.action(Command::TakeBack)->trigger();
    EXPECT_EQ(listLines(), QStringList{"01. e4, \te5"});
    window.action(Command::TakeBack)->trigger();
    EXPECT_EQ(listLines(), QStringList{"01. e4, \t"});
    drag("d7", "d5");
    EXPECT_EQ(listLines(), QStringList{"01. e4, \td5"});
}

TEST_F(DragTest, RefusedDragPutsThePawnBack)
{
    press(52);
    // 52 - 28 = 24, three rows of eight, one more than a pawn can go from its first square.
    moveAndRelease(28); // e2 to e5
    EXPECT_EQ(shownOn(window, 52), piece("P"));
    EXPECT_EQ(shownOn(window, 28), piece(""));
    EXPECT_TRUE(listLines().isEmpty());
    // A refused drop must not pass the turn.
    EXPECT_EQ(window.game().sideToMove, Side::White);
}

TEST_F(DragTest, ReleaseOffTheBoardComesBackAfterTheTimeOut)
{
    // Shortened so that the time-out comes well within the 3000 ms waited for below.
    window.shell().dragTimer()->setInterval(100);
    press(52);
    moveAndRelease(window.findChild<QListWidget*>("lstMoves"));
    // The release hit no square, so the piece is neither dropped nor back: it is stranded until
    // the timer runs out.
    EXPECT_EQ(shownOn(window, 52), piece(""));
    EXPECT_TRUE(window.shell().dragTimer()->isActive());
    // qWaitFor keeps the event loop running, without which the timer could not fire.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownOn(window, 52) == piece("P"); }, 3000));
    EXPECT_FALSE(window.shell().dragTimer()->isActive());
    EXPECT_TRUE(listLines().isEmpty());
}

TEST_F(DragTest, HeldPastTheTimeOutMakesNoMove)
{
    window.shell().dragTimer()->setInterval(100);
    press(52);
    QTest::mouseMove(window.board(), cellCentre(window, 36));
    // No release has been sent yet: the time runs out with the button still down.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownOn(window, 52) == piece("P"); }, 3000));
    EXPECT_TRUE(held().isEmpty());
    // This release comes after the pawn went home. It must not count as a drop on e4, though e2 to
    // e4 would be a good move.
    QTest::mouseRelease(window.board(), Qt::LeftButton, {}, cellCentre(window, 36));
    EXPECT_EQ(shownOn(window, 36), piece(""));
    EXPECT_TRUE(listLines().isEmpty());
}

TEST_F(DragTest, CommandFirstReturnsAStrandedPiece)
{
    press(52);
    moveAndRelease(window.findChild<QListWidget*>("lstMoves"));
    ASSERT_EQ(shownOn(window, 52), piece(""));
    // The time-out is neither shortened nor waited for here, so it is the command that has to
    // bring the pawn back before the board turns.
    QTest::mouseClick(window.findChild<QToolButton*>("cmdTurnBoard"), Qt::LeftButton);
    EXPECT_EQ(shownOn(window, 52), piece("P"));
    EXPECT_FALSE(window.shell().dragTimer()->isActive());
}

TEST_F(DragTest, ReleaseOverAWindowAboveTheBoardIsNoDrop)
{
    const qint16 b1 = cell("b1"), c3 = cell("c3");
    window.action(Command::HelpContents)->trigger();
    auto* help = window.findChild<HelpViewer*>();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    const QPoint overC3 = window.board()->mapToGlobal(cellCentre(window, c3));
    // Puts the help window's corner 60 pixels above and to the left of the middle of c3, so that
    // the square lies under the window.
    help->move(overC3 - QPoint(60, 60));
    // Makes sure the help window really is on top at that point; otherwise the drop below would be
    // an ordinary one.
    ASSERT_EQ(QApplication::topLevelAt(overC3), help);

    press(b1);
    // Knight b1 to c3 is allowed in the starting position, so only the window above the board can
    // keep it from being made.
    moveAndRelease(c3);
    EXPECT_TRUE(listLines().isEmpty());
    EXPECT_EQ(shownOn(window, c3), piece(""));
    EXPECT_EQ(shownOn(window, b1), piece("")); // in the hand until the time-out
    EXPECT_TRUE(window.shell().dragTimer()->isActive());

    help->close();
    // The knight was left stranded by the first drop. A new press on its square has to pick it up
    // all the same, and with the window closed the same release makes the move.
    press(b1);
    moveAndRelease(c3);
    EXPECT_EQ(listLines(), QStringList{"01. Nc3, \t"});
}

TEST_F(DragTest, MoveListKeepsTheReadersPlaceUntilItIsRefilled)
{
    QString knights;
    // Each round is four half moves that bring both knights home again. 15 rounds make 60 half
    // moves, hence 30 lines, and end in the starting position with White to move.
    for (int i = 0; i < 15; ++i)
        knights += QStringLiteral("g1f3 g8f6 f3g1 f6g8 ");
    playMoves(window.context(), knights);
    window.sync();
    auto* list = window.findChild<QListWidget*>("lstMoves");
    QScrollBar* bar = list->verticalScrollBar();
    ASSERT_EQ(list->count(), 30);
    // The list must be longer than its view, or every scroll check below would compare 0 with 0.
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());

    bar->setValue(0);  // the user scrolls up to read the opening
    press(cell("e4")); // a press on an empty square redraws
    QTest::mouseRelease(window.board(), Qt::LeftButton, {}, cellCentre(window, cell("e4")));
    QTest::mouseClick(window.findChild<QToolButton*>("cmdTurnBoard"), Qt::LeftButton);
    // Lets the stranded piece come back almost at once; its return redraws the board a last time
    // before the check.
    window.shell().dragTimer()->setInterval(1);
    press(cell("b1"));
    moveAndRelease(window.findChild<QListWidget*>("lstMoves")); // stranded
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.shell().dragTimer()->isActive(); }, 3000));
    // The press, the turned board and the time-out all redrew the window but changed no move, so
    // the list must not have been filled again.
    EXPECT_EQ(bar->value(), 0);

    // A new move does refill the list, which then shows its end.
    playMoves(window.context(), "e2e4");
    window.sync();
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(DragTest, TypedQuoteIsKeptOutOfTheTitle)
{
    auto* title = window.findChild<QLineEdit*>("txtTitle");
    QTest::keyClicks(title, "a\"b");
    // Only the quote is dropped; the letters on both sides of it arrive, and they mark the game as
    // changed.
    EXPECT_EQ(title->text(), "ab");
    EXPECT_TRUE(window.game().gameModified);
}

TEST_F(DragTest, PromotionAnsweredByClickingTheKnight)
{
    // Each entry is a piece letter and its square, with capitals for White: a white pawn on e7 and
    // a black king on e1.
    placePieces(window.context(), "Pe7 ke1");
    window.sync();
    QString caption;
    QStringList names;
    bool stayedOnEscape = false;
    whenModalOpens([&](QWidget* modal) {
        caption = modal->windowTitle();
        QTest::keyClick(modal, Qt::Key_Escape);
        // Escape must not close this window, since the pawn on the last row needs a piece. It is
        // read before the click below closes the window.
        stayedOnEscape = modal->isVisible();
        for (auto* image : modal->findChildren<PromotionImage*>())
            if (!image->pixmap().isNull())
                names << image->objectName();
        // The images run queen, rook, bishop, knight, numbered from 0, so 3 is the knight.
        QTest::mouseClick(modal->findChild<PromotionImage*>("imgPromotion3"), Qt::LeftButton);
    });
    press(12);
    moveAndRelease(4);

    EXPECT_EQ(caption, "Promotion");
    EXPECT_TRUE(stayedOnEscape);
    EXPECT_EQ(names.size(), 4);
    EXPECT_EQ(shownOn(window, 4), piece("N"));
    EXPECT_EQ(window.game().board[4].piece, piece("N"));
    // Moves are counted from 1, and half 0 is White's: this is White's first move.
    EXPECT_EQ(window.game().record.moves[1].half[0].promotion, piece("N"));
    EXPECT_EQ(listLines(), QStringList{"01. e8=N, \t"});
    EXPECT_EQ(window.game().sideToMove, Side::Black);
}

// The promotion is answered from the keyboard too: a piece's letter, or the arrows and Space.
TEST_F(DragTest, PromotionAnsweredFromTheKeyboard)
{
    // The arrows start at the queen: two steps right pass the rook and reach the bishop, and Space
    // takes it.
    const struct {
        std::vector<Qt::Key> keys;
        const char* piece;
    } rows[] = {{{Qt::Key_N}, "N"},
                {{Qt::Key_R}, "R"},
                {{Qt::Key_Right, Qt::Key_Right, Qt::Key_Space}, "B"}};
    for (const auto& row : rows) {
        placePieces(window.context(), "Pe7 ke1");
        window.game().record = GameRecord(); // the knight's row ends the game: too little to mate
        // The row before ended with a move by White, so the turn has to be set back.
        window.game().sideToMove = Side::White;
        window.sync();
        whenModalOpens([&row](QWidget* modal) {
            for (Qt::Key key : row.keys)
                pressInModal(modal, key);
        });
        press(12);
        moveAndRelease(4);
        EXPECT_EQ(window.game().board[4].piece, piece(row.piece));
    }
}

// A tool window without minimise or maximise, beside the promotion square, leaving the pawn
// in sight.
TEST_F(DragTest, PromotionDialogOpensBesideThePawnOnItsNewSquare)
{
    placePieces(window.context(), "Pe7 rd8 ke1 Ka1");
    window.sync();
    // Filled while the dialog is open, since the choice changes what d8 shows.
    Occupant shownOnD8, shownOnE7;
    QRect frame;
    Qt::WindowFlags flags;
    whenModalOpens([&](QWidget* modal) {
        shownOnD8 = shownOn(window, cell("d8"));
        shownOnE7 = shownOn(window, cell("e7"));
        frame = modal->frameGeometry();
        flags = modal->windowFlags();
        QTest::mouseClick(modal->findChild<PromotionImage*>("imgPromotion0"), Qt::LeftButton);
    });
    // The square in screen coordinates, as frameGeometry() uses them: 32 pixels wide and high,
    // starting 15 pixels up and left of its middle.
    const QRect d8(window.board()->mapToGlobal(cellCentre(window, cell("d8"))) - QPoint(15, 15),
                   QSize(32, 32));
    press(cell("e7"));
    moveAndRelease(cell("d8"));
    // The pawn already stands on d8 in place of the rook while the piece is still being chosen.
    EXPECT_EQ(shownOnD8, piece("P"));
    EXPECT_EQ(shownOnE7, piece(""));
    EXPECT_EQ(shownOn(window, cell("d8")), piece("Q"));
    EXPECT_EQ(listLines(), QStringList{"01. exd8=Q, \t"});

    EXPECT_FALSE(frame.intersects(d8));
    // The window's left edge may lie at most 8 pixels from the square's right edge; together with
    // the check before, that means beside it and not over it.
    EXPECT_LE(qAbs(frame.left() - d8.right()), 8) << frame.left() << " " << d8.right();
    EXPECT_TRUE(frame.top() <= d8.center().y() && d8.center().y() <= frame.bottom());
    // windowFlags() mixes the kind of window with its hints, so the kind is masked out before it
    // is compared.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

TEST_F(DragTest, PromotionDialogShowsTheMoversPieces)
{
    struct Shown {
        Side side;
        const char* rook;
    };
    for (const Shown& s : {Shown{Side::White, "White rook"}, Shown{Side::Black, "Black rook"}}) {
        // Made without being run as a modal window: a click on an image sets chosen() all the
        // same.
        PromotionDialog dialog(s.side, &window);
        for (int i = 0; i < 4; ++i) {
            auto* image =
                dialog.findChild<PromotionImage*>(QStringLiteral("imgPromotion%1").arg(i));
            ASSERT_NE(image, nullptr);
            // One image every 48 pixels: the left edges are at 8, 56, 104 and 152.
            EXPECT_EQ(image->geometry().topLeft(), QPoint(8 + 48 * i, 8));
        }
        auto* rook = dialog.findChild<PromotionImage*>("imgPromotion1");
        EXPECT_EQ(rook->accessibleName(), s.rook);
        QTest::mouseClick(rook, Qt::LeftButton);
        EXPECT_EQ(dialog.chosen(), PieceKind::Rook);
    }
}

} // namespace

// While a piece is held the board shows where it may go; the marks go with the drop.
TEST_F(DragTest, HeldPieceShowsItsTargets)
{
    press(cell("g1"));
    EXPECT_EQ(window.screen().hints[cell("f3")], Screen::Hint::Chess);
    EXPECT_EQ(window.screen().hints[cell("h3")], Screen::Hint::Chess);
    // Straight ahead of g1 is no knight's move, which shows that not just any square near the
    // piece is marked.
    EXPECT_EQ(window.screen().hints[cell("g3")], Screen::Hint::None);
    moveAndRelease(cell("f3"));
    EXPECT_EQ(window.screen().hints[cell("f3")], Screen::Hint::None);
    // The marks have to go from the squares not chosen as well.
    EXPECT_EQ(window.screen().hints[cell("h3")], Screen::Hint::None);
    EXPECT_EQ(listLines(), QStringList({"01. Nf3, \t"}));
}

// A move chess refuses asks through a real message box whose default is No: Return keeps the
// game as it was.
TEST_F(DragTest, MoveChessRefusesAsksWithNoAsDefault)
{
    // Each string is a from-square and a to-square: left(2) of "e2e4" is "e2" and mid(2) is "e4".
    // After the three moves the bishop on b5 gives check along c6 and d7 to the king on e8.
    for (const char* m : {"e2e4", "d7d5", "f1b5"}) {
        press(cell(QString::fromLatin1(m).left(2)));
        moveAndRelease(cell(QString::fromLatin1(m).mid(2)));
    }
    QString asked;
    bool noIsDefault = false;
    whenModalOpens([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_TRUE(box);
        asked = box->text();
        // Looks at which button Return will press; the key itself is sent right after.
        noIsDefault = box->standardButton(box->defaultButton()) == QMessageBox::No;
        QTest::keyClick(box, Qt::Key_Return);
    });
    press(cell("e7"));
    // A pawn may step from e7 to e6, but on e6 it does not stand between b5 and e8, so the king
    // stays in check and the question comes up.
    moveAndRelease(cell("e6"));
    EXPECT_EQ(asked, "This move breaks the rules of chess: it leaves your king in check. Make it "
                     "anyway?");
    EXPECT_TRUE(noIsDefault);
    // The game and the board shown are checked separately: the pawn must be back in both.
    EXPECT_EQ(window.game().board[cell("e7")].piece, piece("p"));
    EXPECT_EQ(shownOn(window, cell("e7")), piece("p"));
    EXPECT_EQ(shownOn(window, cell("e6")), piece(""));
    EXPECT_EQ(window.game().sideToMove, Side::Black);
}

// Ctrl+M goes to the move field; a move typed there with the keyboard is made.
TEST_F(DragTest, MoveTypedIntoTheMoveField)
{
    // Sent to the window and not to the field, as the shortcut has to work from wherever the focus
    // is.
    QTest::keyClick(&window, Qt::Key_M, Qt::ControlModifier);
    auto* field = window.findChild<QLineEdit*>("txtMove");
    ASSERT_TRUE(field->hasFocus());
    QTest::keyClicks(field, "Nf3");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(listLines(), QStringList({"01. Nf3, \t"}));
    EXPECT_TRUE(field->text().isEmpty());

    // It is Black's turn after Nf3, and the queen on d8 is still shut in by its own pieces. Unlike
    // an accepted move, which empties the field, a refused one stays there.
    QTest::keyClicks(field, "Qh5");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(field->text(), "Qh5");
    EXPECT_EQ(field->selectedText(), "Qh5"); // typed over by the next try
    EXPECT_EQ(window.findChild<QLabel*>("lblPosition")->text(), "No queen can move to h5");
}

// A promotion typed without its piece opens the Promotion window, as the drag does.
TEST_F(DragTest, PromotionTypedWithoutItsPieceAsksForIt)
{
    // The black rook on a8 gives the pawn on b7 something to take; "bxa8" then says nothing about
    // the new piece.
    placePieces(window.context(), "Pb7 ra8 ke1 Kh1");
    window.sync();
    QString caption;
    whenModalOpens([&caption](QWidget* modal) {
        caption = modal->windowTitle();
        pressInModal(modal, Qt::Key_R);
    });
    auto* field = window.findChild<QLineEdit*>("txtMove");
    QTest::keyClicks(field, "bxa8");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(caption, "Promotion");
    // Index 0 is a8.
    EXPECT_EQ(window.game().board[0].piece, piece("R"));
    EXPECT_TRUE(field->text().isEmpty());
}

namespace {

// One game played from the keyboard: the position, where the keyboard's square starts, the
// keys, and what the move list and the board say afterwards.
struct KeyedMove {
    // Printed with a failed check, to tell which row it was.
    const char* name;
    const char* moves;  // played first, or
    const char* pieces; // placed instead, White to move
    // The side the board is seen from, which decides where the arrow keys lead.
    Side view;
    const char* cursor;
    std::vector<Qt::Key> keys;
    Qt::Key answer; // the key that answers a window the keys open, or 0 for none
    // The last line of the move list, empty where no move was made.
    const char* lastLine;
    // The square looked at afterwards need not be the one moved to: castling looks for the rook on
    // f1, and en passant looks at d5, where the taken pawn stood.
    const char* square;
    const char* piece;
};

} // namespace

// Space or Return picks up and puts down through the same pick-up and drop as the mouse: the
// judge, the question of a move chess refuses, the promotion; Escape puts the piece back.
TEST_F(DragTest, MovesPlayedFromTheKeyboard)
{
    using K = Qt::Key;
    // The arrows follow the screen, not the side to move. Seen from White, Up leads from e2 to e3;
    // with the board turned for Black, two steps Up lead from e7 to e5. In the refused move Black
    // plays on a board seen from White, so its pawn goes Down.
    const KeyedMove rows[] = {
        {"quiet",
         "",
         "",
         Side::White,
         "e2",
         {K::Key_Space, K::Key_Up, K::Key_Up, K::Key_Space},
         Qt::Key(0),
         "01. e4, \t",
         "e4",
         "P"},
        {"capture",
         "e2e4 d7d5",
         "",
         Side::White,
         "e4",
         {K::Key_Return, K::Key_Up, K::Key_Left, K::Key_Return},
         Qt::Key(0),
         "02. exd5, \t",
         "d5",
         "P"},
        {"castling",
         "e2e4 e7e5 g1f3 b8c6 f1c4 g8f6",
         "",
         Side::White,
         "e1",
         {K::Key_Space, K::Key_Right, K::Key_Right, K::Key_Space},
         Qt::Key(0),
         "04. O-O, \t",
         "f1",
         "R"},
        {"en passant",
         "e2e4 a7a6 e4e5 d7d5",
         "",
         Side::White,
         "e5",
         {K::Key_Space, K::Key_Up, K::Key_Left, K::Key_Space},
         Qt::Key(0),
         "03. exd6, \t",
         "d5",
         ""},
        {"promotion",
         "",
         "Pe7 kh8 Ka1",
         Side::White,
         "e7",
         {K::Key_Space, K::Key_Up, K::Key_Space},
         K::Key_N,
         "01. e8=N, \t",
         "e8",
         "N"},
        {"black's view",
         "e2e4",
         "",
         Side::Black,
         "e7",
         {K::Key_Space, K::Key_Up, K::Key_Up, K::Key_Space},
         Qt::Key(0),
         "01. e4, \te5",
         "e5",
         "p"},
        {"chess refuses",
         "e2e4 d7d5 f1b5",
         "",
         Side::White,
         "e7",
         {K::Key_Space, K::Key_Down, K::Key_Space},
         K::Key_Return,
         "02. Bb5+, \t",
         "e7",
         "p"},
        {"escape",
         "",
         "",
         Side::White,
         "g1",
         {K::Key_Space, K::Key_Up, K::Key_Escape},
         Qt::Key(0),
         "",
         "g1",
         "N"},
    };
    for (const KeyedMove& row : rows) {
        // New asks about saving only when the game has changes, so an answer is set up only then.
        if (window.game().gameModified)
            answerMessageBox(QMessageBox::No); // the last game is not saved
        window.action(Command::New)->trigger();
        if (*row.pieces) {
            placePieces(window.context(), QString::fromLatin1(row.pieces));
            // Placed positions are all played by White.
            window.game().sideToMove = Side::White;
        }
        playMoves(window.context(), QString::fromLatin1(row.moves));
        window.game().record.sidePlayed = row.view;
        // Puts the keyboard's square on the piece to be lifted, so that a row's keys need not
        // travel there first.
        window.screen().cursor = cell(QString::fromLatin1(row.cursor));
        window.sync();
        // Set up before the keys are sent, because the key that drops the piece is the one that
        // opens the window.
        if (row.answer)
            whenModalOpens([&row](QWidget* modal) { pressInModal(modal, row.answer); });
        for (Qt::Key key : row.keys)
            QTest::keyClick(window.board(), key);

        // With an empty list the index is -1, for which value() gives an empty string where at()
        // would be out of range. The escape row depends on this.
        EXPECT_EQ(listLines().value(listLines().size() - 1), QString::fromLatin1(row.lastLine))
            << row.name;
        EXPECT_EQ(shownOn(window, cell(QString::fromLatin1(row.square))), piece(row.piece))
            << row.name;
        // However the row ends, by a move, a refusal or Escape, nothing may be left in the hand.
        EXPECT_FALSE(window.interaction().hand.holding) << row.name;
        EXPECT_TRUE(window.board()->heldPieceRect(window.board()->geometryNow()).isEmpty())
            << row.name;
    }
}

// A piece lifted by a key rides on the keyboard's square; the board is on the Tab chain,
// between the title and the move list.
TEST_F(DragTest, TheBoardTakesTheKeyboardFromTheTabChain)
{
    // Qt gives the focus to a widget only in the active window, so being visible is not enough
    // here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* title = window.findChild<QLineEdit*>("txtTitle");
    ASSERT_TRUE(title->hasFocus());
    QTest::keyClick(title, Qt::Key_Tab);
    EXPECT_TRUE(window.board()->hasFocus());

    QTest::keyClick(window.board(), Qt::Key_Space); // the pawn on e2
    QTest::keyClick(window.board(), Qt::Key_Up);
    const BoardGeometry g = window.board()->geometryNow();
    // Held by the keyboard, the piece lies exactly over the square the cursor is on, with no
    // offset as under a pointer.
    EXPECT_EQ(window.board()->heldPieceRect(g).topLeft(), g.cellRect(cell("e3")).topLeft());
    // Empties the hand first, so that the Tab below is tried with no piece lifted.
    QTest::keyClick(window.board(), Qt::Key_Escape);
    EXPECT_EQ(shownOn(window, cell("e2")), piece("P"));

    QTest::keyClick(window.board(), Qt::Key_Tab);
    EXPECT_TRUE(window.findChild<QListWidget*>("lstMoves")->hasFocus());
}

// At any size of the window and from either side, a press at a square's very corner lifts the
// piece of that square.
TEST_F(DragTest, APressAtASquaresCornerLiftsItsPiece)
{
    const QSize sizes[] = {{539, 450}, {800, 620}, {1100, 707}, {1600, 1200}};
    for (const QSize& size : sizes) {
        window.resize(size);
        for (Side view : {Side::White, Side::Black}) {
            window.game().record.sidePlayed = view;
            window.sync();
            // White's own pieces in the starting position, where it is White's turn, so each of
            // them can be lifted.
            for (const char* square : {"a1", "h1", "e2", "b2"}) {
                const int k = cell(QString::fromLatin1(square));
                // The right and bottom of a QRect are its last pixels inside, so all four corners
                // belong to the square and none to its neighbour.
                const QRect r = window.board()->geometryNow().cellRect(k);
                for (const QPoint& corner :
                     {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
                    QTest::mousePress(window.board(), Qt::LeftButton, {}, corner);
                    // The number of the square whose piece was lifted; a corner counted to the
                    // next square would give another number.
                    EXPECT_EQ(window.screen().dragImage, k)
                        << size.width() << " " << int(view) << " " << square;
                    // Released where it was pressed, the piece goes back and no move is made, so
                    // every corner, view and size is tried on the same position.
                    QTest::mouseRelease(window.board(), Qt::LeftButton, {}, corner);
                    EXPECT_EQ(shownOn(window, k), window.game().board[k].piece);
                }
            }
        }
    }
}
