#include "app/main_window.h"
#include "app/widgets/board_theme.h"
#include "app/widgets/board_view.h"
#include "app/widgets/window_layout.h"
#include "board_fixture.h"
#include "board_input.h"
#include "widget_helpers.h"

#include <QPaintEvent>
#include <QTest>

using namespace zugpost;
using namespace zugpost::test;

namespace {

// Board views of the default size, of sizes a window gives it, and of odd ones.
const QSize kViewSizes[] = {{368, 313}, {500, 425}, {777, 661}, {1003, 853}, {1299, 1105}};

} // namespace

// Every pixel of a square maps to it, its corners included, and back, in both views.
TEST(BoardGeometry, APointOverASquareLandsInThatSquare)
{
    for (const QSize& size : kViewSizes) {
        for (Side view : {Side::White, Side::Black}) {
            const BoardGeometry g(size, view);
            for (int k = 0; k < 64; ++k) {
                const QRect r = g.cellRect(k);
                ASSERT_FALSE(r.isEmpty()) << k;
                for (const QPoint& p :
                     {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(), r.center()})
                    EXPECT_EQ(g.cellAt(p), k) << size.width() << " " << int(view) << " " << k;
            }
            const QRect tray = g.cellRect(kSpare);
            EXPECT_EQ(g.cellAt(tray.topLeft()), kSpare);
            EXPECT_EQ(g.cellAt(tray.bottomRight()), kSpare);
            // The edge, the coordinates and the room around are no square.
            const QRect squares = g.squares();
            for (const QPoint& p :
                 {squares.topLeft() - QPoint(1, 1), squares.bottomRight() + QPoint(1, 1),
                  g.rankLabel(3).center(), g.fileLabel(5).center()})
                EXPECT_EQ(g.cellAt(p), -1) << size.width();
        }
    }
}

// The board grows square with the window; the squares stay square and tile without gaps.
TEST(BoardGeometry, SquaresTileTheBoardAtEverySize)
{
    for (const QSize& size : kViewSizes) {
        const BoardGeometry g(size, Side::White);
        const QRect squares = g.squares();
        EXPECT_LE(qAbs(squares.width() - squares.height()), 1) << size.width();
        EXPECT_TRUE(QRect(QPoint(0, 0), size).contains(g.boardPicture())) << size.width();
        EXPECT_TRUE(g.boardPicture().contains(squares));
        for (int k = 0; k < 63; ++k) {
            const QRect a = g.cellRect(k), b = g.cellRect(k + 1);
            if (k % 8 != 7) {
                EXPECT_EQ(a.right() + 1, b.left()) << k;
            }
            EXPECT_LE(qAbs(a.width() - a.height()), 1) << k;
        }
    }
}

// The window's controls where they always stood at the default size; a larger client area
// grows the board as far as the narrower direction allows, and the move list takes the rest.
TEST(ClientLayout, DefaultPlacesAndGrowth)
{
    const ClientLayout fixed = layoutClient(QSize(539, 409), 96);
    EXPECT_EQ(fixed.board, QRect(0, 96, 368, 313));
    EXPECT_EQ(fixed.moveList, QRect(368, 64, 161, 329));
    EXPECT_EQ(fixed.title, QRect(64, 64, 289, 19));
    EXPECT_EQ(fixed.turnButton, QRect(16, 204, 25, 49));
    EXPECT_EQ(fixed.moveField, QRect(368, 11, 161, 19));
    EXPECT_EQ(fixed.moveLabel.topLeft(), QPoint(304, 11));
    EXPECT_EQ(defaultClientSize(96), QSize(539, 409));
    EXPECT_EQ(defaultClientSize(144), QSize(809, 614));

    const struct {
        QSize client;
        int boardWidth;
    } rows[] = {
        {{1600, 1136}, 1223}, // height decides: 368 x (1136 - 96) / 313
        {{700, 1136}, 529},   // width decides: the move list keeps its 171 pixels
        {{539, 2000}, 368},   // never smaller than at the default size
    };
    for (const auto& row : rows) {
        const ClientLayout l = layoutClient(row.client, 96);
        EXPECT_EQ(l.board.width(), row.boardWidth) << row.client.width();
        EXPECT_LE(l.board.bottom(), row.client.height() - 1);
        EXPECT_EQ(l.moveList.left(), l.board.right() + 1);
        EXPECT_EQ(l.moveList.right(), row.client.width() - 11);
        EXPECT_GE(l.moveList.width(), 161);
        EXPECT_NEAR(l.title.left(), fixed.title.left() * l.board.width() / 368.0, 1.0);
    }
}

// Black marks with a white halo on white and grey squares: one of the two always stands out
// from the square by more than the 4.5:1 asked of text, and the two from each other.
TEST(BoardTheme, HighContrastMarksPassTheContrastMinimum)
{
    const BoardColours& c = boardColours(BoardTheme::HighContrast);
    EXPECT_GE(contrastRatio(c.mark, c.halo), 4.5);
    for (const QColor& square : {c.light, c.dark}) {
        EXPECT_GE(qMax(contrastRatio(c.mark, square), contrastRatio(c.halo, square)), 4.5)
            << square.name().toStdString();
        EXPECT_GE(contrastRatio(c.frame, square), 3.0);
    }
    EXPECT_GE(contrastRatio(c.light, c.dark), 3.0); // the squares tell apart
    EXPECT_TRUE(c.framedTints);
    // The guidelines' own examples.
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
}

// The other themes' marks read on both kinds of square too.
TEST(BoardTheme, EveryThemesMarksReadOnBothSquares)
{
    for (BoardTheme theme : {BoardTheme::Wood, BoardTheme::GreenAndCream, BoardTheme::BlueGrey,
                             BoardTheme::HighContrast}) {
        const BoardColours& c = boardColours(theme);
        for (const QColor& square : {c.light, c.dark})
            EXPECT_GE(contrastRatio(c.mark, square), 3.0)
                << storedNumber(theme) << " " << square.name().toStdString();
    }
}

namespace {

// Counts the board's paints and what they cover.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* watched) { watched->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

class BoardPicture : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    ScratchEnvironment scratch;
    MainWindow window{linkedDelivery()};
};

} // namespace

// At the default size the board looks as it always did, pixel for pixel: the board picture,
// squares, pieces, rank digits and the turn button. Only the tray of the spare square is new
// (the file letters and the marks, which changed, lie outside the picture compared).
TEST_F(BoardPicture, DefaultSizeLooksAsItAlwaysDid)
{
    if (window.logicalDpiY() != 96 || window.devicePixelRatio() != 1)
        GTEST_SKIP() << "the picture was taken at 96 dpi";
    const QImage reference(QStringLiteral(ZUGPOST_TEST_DATA "/board_default.png"));
    ASSERT_FALSE(reference.isNull());
    const QImage shown = window.findChild<QWidget*>("client")
                             ->grab(QRect(QPoint(0, 96), reference.size()))
                             .toImage()
                             .convertToFormat(reference.format());
    ASSERT_EQ(shown.size(), reference.size());
    const QRect tray(0, 0, 40, 64);
    int differing = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < reference.height(); ++y)
        for (int x = 0; x < reference.width(); ++x)
            if (!tray.contains(x, y) && shown.pixel(x, y) != reference.pixel(x, y)) {
                if (differing++ == 0)
                    first = QPoint(x, y);
            }
    EXPECT_EQ(differing, 0) << "first at " << first.x() << ", " << first.y();
}

// A drag draws again only where the held piece was and where it goes.
TEST_F(BoardPicture, DraggingRepaintsOnlyWhereThePieceWasAndIs)
{
    BoardView* board = window.board();
    pressOn(window, cell("g1"));
    const QPoint from = cellCentre(window, cell("f3"));
    QTest::mouseMove(board, from);
    QCoreApplication::processEvents();
    const QRect before = board->heldPieceRect(board->geometryNow());

    PaintWatch watch(board);
    QTest::mouseMove(board, from + QPoint(5, 3));
    QCoreApplication::processEvents();
    const QRect after = board->heldPieceRect(board->geometryNow());
    EXPECT_FALSE(watch.painted.isEmpty());
    EXPECT_TRUE((watch.painted - before - after).isEmpty());
    QTest::mouseRelease(board, Qt::LeftButton, {}, cellCentre(window, cell("f3")));
}

// A move draws again the squares it changed and their marks, not the whole board.
TEST_F(BoardPicture, AMoveRepaintsItsSquaresOnly)
{
    BoardView* board = window.board();
    PaintWatch watch(board);
    playMoves(window.context(), "e2e4");
    window.sync();
    QCoreApplication::processEvents();
    const BoardGeometry g = board->geometryNow();
    const QRect e2 = g.cellRect(cell("e2")), e4 = g.cellRect(cell("e4"));
    EXPECT_FALSE(watch.painted.isEmpty());
    EXPECT_TRUE((watch.painted - e2.adjusted(-4, -4, 4, 4) - e4.adjusted(-4, -4, 4, 4)).isEmpty());
}
