#include "app/dialogs/help_viewer.h"
#include "app/dialogs/promotion_dialog.h"
#include "app/main_window.h"
#include "app/widgets/board_widgets.h"
#include "board_fixture.h"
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

class DragTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // A point of `target`, in the coordinates of the pressed square: with Qt's implicit grab
    // the pressed square receives the move and release events wherever the pointer is.
    QPoint over(QWidget* target, int from) const
    {
        return window.square(from)->mapFromGlobal(target->mapToGlobal(target->rect().center()));
    }

    void press(int from)
    {
        QTest::mousePress(window.square(from), Qt::LeftButton, {},
                          window.square(from)->rect().center());
    }

    void moveAndRelease(int from, QWidget* target)
    {
        QTest::mouseMove(window.square(from), over(target, from));
        QTest::mouseRelease(window.square(from), Qt::LeftButton, {}, over(target, from));
    }

    QStringList listLines() const
    {
        auto* list = window.findChild<QListWidget*>("lstMoves");
        QStringList lines;
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }

    ScratchEnvironment scratch;
    MainWindow window{linkedDelivery()};
};

TEST_F(DragTest, PawnFromE2ToE4)
{
    press(52);
    EXPECT_EQ(window.square(52)->picture(), piece(""));
    QTest::mouseMove(window.square(52), over(window.square(36), 52));
    auto* dragged = window.findChild<QLabel*>("dragPicture");
    ASSERT_NE(dragged, nullptr);
    EXPECT_TRUE(dragged->isVisible());
    EXPECT_EQ(dragged->geometry().center(), window.square(36)->geometry().center());

    QTest::mouseRelease(window.square(52), Qt::LeftButton, {}, over(window.square(36), 52));
    EXPECT_FALSE(dragged->isVisible());
    EXPECT_EQ(window.square(36)->picture(), piece("P"));
    EXPECT_EQ(window.square(52)->picture(), piece(""));
    EXPECT_EQ(listLines(), QStringList{"01. e4, \t"});
    EXPECT_EQ(window.game().sideToMove, Side::Black);
    EXPECT_FALSE(window.shell().dragTimer()->isActive());
}

TEST_F(DragTest, RefusedDragPutsThePawnBack)
{
    press(52);
    moveAndRelease(52, window.square(28)); // e2 to e5
    EXPECT_EQ(window.square(52)->picture(), piece("P"));
    EXPECT_EQ(window.square(28)->picture(), piece(""));
    EXPECT_TRUE(listLines().isEmpty());
    EXPECT_EQ(window.game().sideToMove, Side::White);
}

TEST_F(DragTest, ReleaseOffTheBoardComesBackAfterTheTimeOut)
{
    window.shell().dragTimer()->setInterval(100);
    press(52);
    moveAndRelease(52, window.findChild<QListWidget*>("lstMoves"));
    EXPECT_EQ(window.square(52)->picture(), piece(""));
    EXPECT_TRUE(window.shell().dragTimer()->isActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.square(52)->picture() == piece("P"); }, 3000));
    EXPECT_FALSE(window.shell().dragTimer()->isActive());
    EXPECT_TRUE(listLines().isEmpty());
}

TEST_F(DragTest, HeldPastTheTimeOutMakesNoMove)
{
    window.shell().dragTimer()->setInterval(100);
    press(52);
    QTest::mouseMove(window.square(52), over(window.square(36), 52));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.square(52)->picture() == piece("P"); }, 3000));
    EXPECT_FALSE(window.findChild<QLabel*>("dragPicture")->isVisible());
    QTest::mouseRelease(window.square(52), Qt::LeftButton, {}, over(window.square(36), 52));
    EXPECT_EQ(window.square(36)->picture(), piece(""));
    EXPECT_TRUE(listLines().isEmpty());
}

TEST_F(DragTest, CommandFirstReturnsAStrandedPiece)
{
    press(52);
    moveAndRelease(52, window.findChild<QListWidget*>("lstMoves"));
    ASSERT_EQ(window.square(52)->picture(), piece(""));
    QTest::mouseClick(window.findChild<QToolButton*>("cmdTurnBoard"), Qt::LeftButton);
    EXPECT_EQ(window.square(52)->picture(), piece("P"));
    EXPECT_FALSE(window.shell().dragTimer()->isActive());
}

TEST_F(DragTest, ReleaseOverAWindowAboveTheBoardIsNoDrop)
{
    const qint16 b1 = cell("b1"), c3 = cell("c3");
    window.action(Command::HelpContents)->trigger();
    auto* help = window.findChild<HelpViewer*>();
    ASSERT_NE(help, nullptr);
    const QPoint overC3 = window.square(c3)->mapToGlobal(window.square(c3)->rect().center());
    help->move(overC3 - QPoint(60, 60));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    ASSERT_EQ(QApplication::topLevelAt(overC3), help);

    press(b1);
    moveAndRelease(b1, window.square(c3));
    EXPECT_TRUE(listLines().isEmpty());
    EXPECT_EQ(window.square(c3)->picture(), piece(""));
    EXPECT_EQ(window.square(b1)->picture(), piece("")); // in the hand until the time-out
    EXPECT_TRUE(window.shell().dragTimer()->isActive());

    help->close();
    press(b1);
    moveAndRelease(b1, window.square(c3));
    EXPECT_EQ(listLines(), QStringList{"01. Nc3, \t"});
}

TEST_F(DragTest, MoveListKeepsTheReadersPlaceUntilItIsRefilled)
{
    QString knights;
    for (int i = 0; i < 15; ++i)
        knights += QStringLiteral("g1f3 g8f6 f3g1 f6g8 ");
    playMoves(window.context(), knights);
    window.sync();
    auto* list = window.findChild<QListWidget*>("lstMoves");
    QScrollBar* bar = list->verticalScrollBar();
    ASSERT_EQ(list->count(), 30);
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());

    bar->setValue(0);  // the user scrolls up to read the opening
    press(cell("e4")); // a press on an empty square redraws
    QTest::mouseRelease(window.square(cell("e4")), Qt::LeftButton);
    QTest::mouseClick(window.findChild<QToolButton*>("cmdTurnBoard"), Qt::LeftButton);
    window.shell().dragTimer()->setInterval(1);
    press(cell("b1"));
    moveAndRelease(cell("b1"), window.findChild<QListWidget*>("lstMoves")); // stranded
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.shell().dragTimer()->isActive(); }, 3000));
    EXPECT_EQ(bar->value(), 0);

    playMoves(window.context(), "e2e4");
    window.sync();
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(DragTest, TypedQuoteIsKeptOutOfTheTitle)
{
    auto* title = window.findChild<QLineEdit*>("txtTitle");
    QTest::keyClicks(title, "a\"b");
    EXPECT_EQ(title->text(), "ab");
    EXPECT_TRUE(window.game().gameModified);
}

TEST_F(DragTest, PromotionAnsweredByClickingTheKnight)
{
    placePieces(window.context(), "Pe7 ke1");
    window.sync();
    QString caption;
    QStringList names;
    bool stayedOnEscape = false;
    whenModalOpens([&](QWidget* modal) {
        caption = modal->windowTitle();
        QTest::keyClick(modal, Qt::Key_Escape);
        stayedOnEscape = modal->isVisible();
        for (auto* image : modal->findChildren<PromotionImage*>())
            if (!image->pixmap().isNull())
                names << image->objectName();
        QTest::mouseClick(modal->findChild<PromotionImage*>("imgPromotion3"), Qt::LeftButton);
    });
    press(12);
    moveAndRelease(12, window.square(4));

    EXPECT_EQ(caption, "Promotion");
    EXPECT_TRUE(stayedOnEscape);
    EXPECT_EQ(names.size(), 4);
    EXPECT_EQ(window.square(4)->picture(), piece("N"));
    EXPECT_EQ(window.game().board[4].piece, piece("N"));
    EXPECT_EQ(window.game().record.moves[1].half[0].promotion, piece("N"));
    EXPECT_EQ(listLines(), QStringList{"01. e8, \t"});
    EXPECT_EQ(window.game().sideToMove, Side::Black);
}

// The promotion is answered from the keyboard too: a piece's letter, or the arrows and Space.
TEST_F(DragTest, PromotionAnsweredFromTheKeyboard)
{
    const struct {
        std::vector<Qt::Key> keys;
        const char* piece;
    } rows[] = {{{Qt::Key_N}, "N"},
                {{Qt::Key_R}, "R"},
                {{Qt::Key_Right, Qt::Key_Right, Qt::Key_Space}, "B"}};
    for (const auto& row : rows) {
        placePieces(window.context(), "Pe7 ke1");
        window.game().sideToMove = Side::White;
        window.sync();
        whenModalOpens([&row](QWidget* modal) {
            for (Qt::Key key : row.keys)
                pressInModal(modal, key);
        });
        press(12);
        moveAndRelease(12, window.square(4));
        EXPECT_EQ(window.game().board[4].piece, piece(row.piece));
    }
}

TEST_F(DragTest, PromotionDialogOpensOverThePawnOnItsNewSquare)
{
    placePieces(window.context(), "Pe7 rd8 ke1 Ka1");
    window.sync();
    Occupant shownOnD8, shownOnE7;
    whenModalOpens([&](QWidget* modal) {
        shownOnD8 = window.square(cell("d8"))->picture();
        shownOnE7 = window.square(cell("e7"))->picture();
        QTest::mouseClick(modal->findChild<PromotionImage*>("imgPromotion0"), Qt::LeftButton);
    });
    press(cell("e7"));
    moveAndRelease(cell("e7"), window.square(cell("d8")));
    EXPECT_EQ(shownOnD8, piece("P"));
    EXPECT_EQ(shownOnE7, piece(""));
    EXPECT_EQ(window.square(cell("d8"))->picture(), piece("Q"));
    EXPECT_EQ(listLines(), QStringList{"01. exd8, \t"});
}

TEST_F(DragTest, PromotionDialogShowsTheMoversPieces)
{
    struct Shown {
        Side side;
        const char* rook;
    };
    for (const Shown& s : {Shown{Side::White, "White rook"}, Shown{Side::Black, "Black rook"}}) {
        PromotionDialog dialog(s.side, &window);
        for (int i = 0; i < 4; ++i) {
            auto* image =
                dialog.findChild<PromotionImage*>(QStringLiteral("imgPromotion%1").arg(i));
            ASSERT_NE(image, nullptr);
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
    EXPECT_EQ(window.square(cell("f3"))->hint(), Screen::Hint::Chess);
    EXPECT_EQ(window.square(cell("h3"))->hint(), Screen::Hint::Chess);
    EXPECT_EQ(window.square(cell("g3"))->hint(), Screen::Hint::None);
    moveAndRelease(cell("g1"), window.square(cell("f3")));
    EXPECT_EQ(window.square(cell("f3"))->hint(), Screen::Hint::None);
    EXPECT_EQ(window.square(cell("h3"))->hint(), Screen::Hint::None);
    EXPECT_EQ(listLines(), QStringList({"01. Nf3, \t"}));
}

// A move chess refuses asks through a real message box whose default is No: Return keeps the
// game as it was.
TEST_F(DragTest, MoveChessRefusesAsksWithNoAsDefault)
{
    for (const char* m : {"e2e4", "d7d5", "f1b5"}) {
        press(cell(QString::fromLatin1(m).left(2)));
        moveAndRelease(cell(QString::fromLatin1(m).left(2)),
                       window.square(cell(QString::fromLatin1(m).mid(2))));
    }
    QString asked;
    bool noIsDefault = false;
    whenModalOpens([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_TRUE(box);
        asked = box->text();
        noIsDefault = box->standardButton(box->defaultButton()) == QMessageBox::No;
        QTest::keyClick(box, Qt::Key_Return);
    });
    press(cell("e7"));
    moveAndRelease(cell("e7"), window.square(cell("e6")));
    EXPECT_EQ(asked, "This move breaks the rules of chess: it leaves your king in check. Make it "
                     "anyway?");
    EXPECT_TRUE(noIsDefault);
    EXPECT_EQ(window.game().board[cell("e7")].piece, piece("p"));
    EXPECT_EQ(window.square(cell("e7"))->picture(), piece("p"));
    EXPECT_EQ(window.square(cell("e6"))->picture(), piece(""));
    EXPECT_EQ(window.game().sideToMove, Side::Black);
}

// Ctrl+M goes to the move field; a move typed there with the keyboard is made.
TEST_F(DragTest, MoveTypedIntoTheMoveField)
{
    QTest::keyClick(&window, Qt::Key_M, Qt::ControlModifier);
    auto* field = window.findChild<QLineEdit*>("txtMove");
    ASSERT_TRUE(field->hasFocus());
    QTest::keyClicks(field, "Nf3");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(listLines(), QStringList({"01. Nf3, \t"}));
    EXPECT_TRUE(field->text().isEmpty());

    QTest::keyClicks(field, "Qh5");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(field->text(), "Qh5");
    EXPECT_EQ(field->selectedText(), "Qh5"); // typed over by the next try
    EXPECT_EQ(window.findChild<QLabel*>("lblPosition")->text(), "No queen can move to h5");
}

// A promotion typed without its piece opens the Promotion window, as the drag does.
TEST_F(DragTest, PromotionTypedWithoutItsPieceAsksForIt)
{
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
    EXPECT_EQ(window.game().board[0].piece, piece("R"));
    EXPECT_TRUE(field->text().isEmpty());
}
