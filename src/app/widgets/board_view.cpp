/*
 * Draws the chess board with its spare square and coordinates, takes mouse and keyboard input, and
 * describes the cells to screen readers. BoardGeometry turns the widget's size and the side it is
 * seen from into pixel rectangles, and painting, hit testing and accessibility all use it, so they
 * agree on where a cell is. Input leaves as signals; the view does not change the screen state
 * itself. After that state changes, refresh must be called: it compares the state with the copy
 * last shown and repaints the cells that differ. The held piece is tracked apart, by the rectangle
 * it was last drawn in.
 */
#include "app/widgets/board_view.h"

#include "app/widgets/board_theme.h"
#include "app/widgets/board_widgets.h"
#include "app/widgets/pictures.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRadialGradient>
#include <cmath>
#include <functional>

namespace zugpost {

namespace {

// The board view at its default size, in twips from its top left.
constexpr int kWidth = 5520, kHeight = 4695;
// At 15 twips to the pixel the whole view is 368 by 313 pixels. The squares run from 1200 to 1200
// + 8 * 480 = 5040, inside a picture from 960 to 5280, which leaves an edge of 240 on either side.
// kSquare is the size of a piece, 15 twips more than the step from one square to the next.
constexpr int kPictureLeft = 960, kPictureWidth = 4320, kPictureHeight = 4215;
constexpr int kSquaresLeft = 1200, kSquaresTop = 180, kStep = 480, kSquare = 495;
constexpr int kRankLeft = 600, kRankTop = 300, kLabel = 255;
// 30 twips below the picture's lower edge at 4215.
constexpr int kFilesTop = 4245;
// The spare square's tray stands left of the top row, its caption below it.
constexpr int kTrayLeft = 30, kTrayTop = 150, kTray = 525, kTrayPieceInset = 15;
// The caption starts at 0 and is 585 wide, 30 more than the tray on either side, so text centred
// in it stands centred under the tray.
constexpr int kTrayCaptionTop = 690, kTrayCaptionWidth = 585, kTrayCaptionHeight = 225;

} // namespace

// The tighter direction sets the scale, so the board keeps its shape and spare room is left at the
// right or below. At 736 by 313 the width would allow 0.133 pixels a twip, but the height allows
// 0.067, which is taken. The lower bound of 0 covers a size that is not valid.
BoardGeometry::BoardGeometry(QSize size, Side view)
    : m_perTwip(qMax(0.0, qMin(size.width() / double(kWidth), size.height() / double(kHeight)))),
      m_view(view)
{}

int BoardGeometry::px(double twips) const
{
    return int(std::lround(twips * m_perTwip));
}

// Edges are rounded from their full distance, not added up from rounded widths, so neighbours
// share an edge without gap or overlap. At 0.07 pixels a twip the edges are 84, 118, 151, 185, and
// the squares 34, 33 and 34 wide. Code that needs a square's width must therefore ask cellRect.
int BoardGeometry::columnEdge(int i) const
{
    return px(kSquaresLeft + kStep * i);
}

int BoardGeometry::rowEdge(int i) const
{
    return px(kSquaresTop + kStep * i);
}

int BoardGeometry::pieceSize() const
{
    return px(kSquare);
}

QRect BoardGeometry::squares() const
{
    // A QRect made of two points includes the second one, hence the - 1 here and in the other
    // rectangles.
    return QRect(QPoint(columnEdge(0), rowEdge(0)), QPoint(columnEdge(8) - 1, rowEdge(8) - 1));
}

// Gives the cell under a point of the widget, the spare square included, or -1 on the edge, the
// labels and the background.
int BoardGeometry::cellAt(QPoint point) const
{
    if (cellRect(kSpare).contains(point))
        return kSpare;
    if (!squares().contains(point))
        return -1;
    // The step gives the square near enough; the rounded edges decide.
    const double step = kStep * m_perTwip;
    // At 0.07 pixels a twip, x = 151 gives (151 - 84) / 33.6 = 1.99, so column 1, but column 2
    // already starts at 151: the loop below moves it on. Without that, a click on a border pixel
    // could go to the neighbour of the square drawn there.
    int column = qBound(0, int((point.x() - columnEdge(0)) / step), 7);
    int row = qBound(0, int((point.y() - rowEdge(0)) / step), 7);
    while (column < 7 && point.x() >= columnEdge(column + 1))
        ++column;
    while (column > 0 && point.x() < columnEdge(column))
        --column;
    while (row < 7 && point.y() >= rowEdge(row + 1))
        ++row;
    while (row > 0 && point.y() < rowEdge(row))
        --row;
    return cellShownAt(row, column, m_view);
}

// The place a cell is drawn in as the board is turned now; a number that is neither a board square
// nor the spare one gives a null rectangle.
QRect BoardGeometry::cellRect(int cell) const
{
    if (cell == kSpare)
        return QRect(QPoint(px(kTrayLeft), px(kTrayTop)),
                     QPoint(px(kTrayLeft + kTray) - 1, px(kTrayTop + kTray) - 1));
    if (cell < 0 || cell > 63)
        return QRect();
    const ShownSquare at = shownSquare(cell, m_view);
    return QRect(QPoint(columnEdge(at.column), rowEdge(at.row)),
                 QPoint(columnEdge(at.column + 1) - 1, rowEdge(at.row + 1) - 1));
}

// Larger than the cell: at 15 twips to the pixel a piece is 33 pixels on a square of 32, reaching
// one pixel into the squares to the right and below. Repainting has to allow for that. It wants a
// cell that has a place, as a null square would still give a full-sized piece at the top left
// corner.
QRect BoardGeometry::pieceRect(int cell) const
{
    if (cell == kSpare)
        return QRect(px(kTrayLeft + kTrayPieceInset), px(kTrayTop + kTrayPieceInset), pieceSize(),
                     pieceSize());
    const QRect square = cellRect(cell);
    return QRect(square.topLeft(), QSize(pieceSize(), pieceSize()));
}

QRect BoardGeometry::boardPicture() const
{
    return QRect(QPoint(px(kPictureLeft), 0),
                 QPoint(px(kPictureLeft + kPictureWidth) - 1, px(kPictureHeight) - 1));
}

// Goes by the row as shown, not by the rank, so labels keep their places when the board is turned
// and only their texts change.
QRect BoardGeometry::rankLabel(int row) const
{
    return QRect(QPoint(px(kRankLeft), px(kRankTop + kStep * row)),
                 QPoint(px(kRankLeft + kLabel) - 1, px(kRankTop + kStep * row + kLabel) - 1));
}

QRect BoardGeometry::fileLabel(int column) const
{
    return QRect(QPoint(columnEdge(column), px(kFilesTop)),
                 QPoint(columnEdge(column + 1) - 1, px(kFilesTop + kLabel) - 1));
}

QRect BoardGeometry::trayCaption() const
{
    return QRect(QPoint(0, px(kTrayCaptionTop)),
                 QPoint(px(kTrayCaptionWidth) - 1, px(kTrayCaptionTop + kTrayCaptionHeight) - 1));
}

namespace {

// One cell of the board as a screen reader sees it: a cell of the table by the row and column
// it is shown in, or the spare square beside it. Worked out when asked, never stored.
class BoardCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // Screen readers may keep this object after the board is gone. The guarded pointer is then
    // null, isValid() turns false, and the methods that read the board test it first.
    BoardCellAccessible(BoardView* board, int cell) : m_board(board), m_cell(cell) {}

    bool isValid() const override { return m_board; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return m_board ? m_board->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_board);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (!m_board || t != QAccessible::Name)
            return QString();
        // Read from the screen state as it is now, so the name follows the moves without being
        // updated here.
        return squareAccessibleName(m_cell, m_board->screen().pictures[m_cell]);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!m_board)
            return QRect();
        const QRect local = m_board->geometryNow().cellRect(m_cell);
        return QRect(m_board->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        // The keyboard's square counts as focused only while the board itself has the focus, just
        // as its frame is drawn.
        state.focused = m_board && m_board->hasFocus() && m_board->screen().cursor == m_cell;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The spare square stands beside the table, in no row or column of it.
        return type == QAccessible::TableCellInterface && m_cell != kSpare
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_board ? shown().column : -1; }
    int rowIndex() const override { return m_board ? shown().row : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    ShownSquare shown() const { return shownSquare(m_cell, m_board->view()); }

    QPointer<BoardView> m_board;
    int m_cell;
};

// The board as a table of 8 rows and 8 columns as it is shown; child k is cell k, child 64 the
// spare square.
class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit BoardAccessible(BoardView* board) : QAccessibleWidget(board, QAccessible::Table) {}
    // The cells are registered with QAccessible, which holds them by id; they are given back here,
    // or they would outlive their table.
    ~BoardAccessible() override
    {
        for (QAccessible::Id id : m_cells)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return 65; }
    QAccessibleInterface* child(int index) const override
    {
        return index >= 0 && index < 64 ? cell(index) : index == 64 ? cell(kSpare) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Looks only among cells already made and makes none: an interface this table never handed
        // out cannot be its child.
        for (int i = 0; i < 65; ++i)
            if (m_cells[i] && QAccessible::accessibleInterface(m_cells[i]) == child)
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const int k = board()->geometryNow().cellAt(board()->mapFromGlobal(QPoint(x, y)));
        return k >= 0 ? cell(k) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        return board()->hasFocus() ? cell(board()->screen().cursor) : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // A screen reader finds the rows and columns only through this cast.
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || row > 7 || column < 0 || column > 7)
            return nullptr;
        // Row and column are counted as shown, from the top left, so the cell behind them depends
        // on the side the board is seen from.
        return cell(cellShownAt(row, column, board()->view()));
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override
    {
        return QString(fileLetterShown(column, board()->view()));
    }
    QString rowDescription(int row) const override
    {
        return QString(rankDigitShown(row, board()->view()));
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return 8; }
    int rowCount() const override { return 8; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // Makes a cell's interface when it is first asked for and returns the same one from then on,
    // so that a screen reader can compare them. The spare square has slot 64 whatever its own
    // number is. Null for numbers that isSquareImage refuses.
    QAccessibleInterface* cell(int k) const
    {
        if (!isSquareImage(k))
            return nullptr;
        QAccessible::Id& id = m_cells[k == kSpare ? 64 : k];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new BoardCellAccessible(board(), k));
        return QAccessible::accessibleInterface(id);
    }

private:
    BoardView* board() const { return static_cast<BoardView*>(widget()); }

    // Id 0 marks a cell not made yet. Mutable, because the const queries of the interface fill it
    // in.
    mutable std::array<QAccessible::Id, 65> m_cells{};
};

// Null for other classes, which lets Qt go on to its other factories.
QAccessibleInterface* boardAccessible(const QString& className, QObject* object)
{
    auto* board = qobject_cast<BoardView*>(object);
    return board && className == QLatin1String(BoardView::staticMetaObject.className())
               ? new BoardAccessible(board)
               : nullptr;
}

// The cell's interface for an accessibility event; only asked for while a screen reader
// listens, since making the board's interface costs.
QAccessibleInterface* cellAccessible(BoardView* board, int cell)
{
    // Checked, as the interface Qt gives for the board need not be the one made here.
    auto* table = dynamic_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(board));
    return table ? table->cell(cell) : nullptr;
}

// How wide a mark's lines are drawn on a square of `step` pixels.
double lineWidth(double step, double share)
{
    // At least 1.5 pixels, so that marks stay visible on a small board: on a square of 32 pixels a
    // share of 0.03 would give 0.96 and is raised, while 0.07 gives 2.24.
    return qMax(1.5, step * share);
}

// Calls `draw` twice, first for the halo and then for the mark over it, so `draw` must only add
// lines and leave pen and brush alone. The halo is 2 pixels wider, one on either side, and solid
// even under a dashed mark, where it shows through the gaps.
void strokeWithHalo(QPainter& painter, const BoardColours& colours, double width,
                    Qt::PenStyle style, const std::function<void()>& draw)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colours.halo, width + 2.0, Qt::SolidLine, Qt::RoundCap));
    draw();
    QPen core(colours.mark, width, style, Qt::RoundCap);
    painter.setPen(core);
    draw();
}

void frameSquare(QPainter& painter, const BoardColours& colours, const QRectF& square, double width)
{
    // A pen is centred on its line, so the inset is half the width plus the halo's pixel: the
    // halo's outer side then ends at the square's edge and does not spill into the neighbours.
    const QRectF inner =
        square.adjusted(width / 2 + 1, width / 2 + 1, -width / 2 - 1, -width / 2 - 1);
    strokeWithHalo(painter, colours, width, Qt::SolidLine, [&] { painter.drawRect(inner); });
}

// A target of the held piece: a dot on an empty square, a ring around a piece it takes; a cross
// and a dashed ring where the movement rules allow the move and chess does not.
void paintTarget(QPainter& painter, const BoardColours& colours, const QRectF& square,
                 Screen::Hint hint, bool occupied)
{
    if (hint == Screen::Hint::None)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    const double step = square.width();
    const QPointF centre = square.center();
    const bool chess = hint == Screen::Hint::Chess;
    if (occupied) {
        const double width = lineWidth(step, 0.07);
        // On a square of 32 pixels the width is 2.24 and the radius 16 - 1.12 - 1.5 = 13.38; with
        // half the line and the halo the ring reaches 15.5, just inside the square.
        const double radius = step / 2 - width / 2 - 1.5;
        strokeWithHalo(painter, colours, width, chess ? Qt::SolidLine : Qt::DashLine,
                       [&] { painter.drawEllipse(centre, radius, radius); });
    } else if (chess) {
        const double radius = step * 0.15;
        painter.setPen(QPen(colours.halo, lineWidth(step, 0.03)));
        painter.setBrush(colours.mark);
        painter.drawEllipse(centre, radius, radius);
    } else {
        const double arm = step * 0.15;
        strokeWithHalo(painter, colours, lineWidth(step, 0.07), Qt::SolidLine, [&] {
            painter.drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
            painter.drawLine(centre + QPointF(-arm, arm), centre + QPointF(arm, -arm));
        });
    }
}

} // namespace

BoardView::BoardView(const Screen& screen, QWidget* parent) : QWidget(parent), m_screen(screen)
{
    // The factory serves the whole process, so it is installed with the first board and not again
    // for later ones.
    static const bool named = [] {
        QAccessible::installFactory(boardAccessible);
        return true;
    }();
    Q_UNUSED(named);
    setObjectName(QStringLiteral("board"));
    setAccessibleName(tr("Board"));
    // Reached with Tab: a click plays with the mouse and leaves the keyboard where it was.
    setFocusPolicy(Qt::TabFocus);
    // Starts from the state given here, so that the first refresh repaints only what has changed
    // since.
    m_shown.pictures = screen.pictures;
    m_shown.hints = screen.hints;
    m_shown.marks = screen.marks;
    m_shown.cursor = screen.cursor;
}

void BoardView::setTheme(BoardTheme theme)
{
    if (theme == m_theme)
        return;
    m_theme = theme;
    update();
}

void BoardView::setCoordinatesShown(bool shown)
{
    if (shown == m_coordinates)
        return;
    m_coordinates = shown;
    update();
}

void BoardView::updateCell(const BoardGeometry& g, int cell)
{
    // Lets refresh pass on each mark as it stands, even when it names no square.
    if (!isSquareImage(cell))
        return;
    // A piece stands a pixel into the next square, a mark's halo a little more.
    const int margin = g.pieceSize() - g.cellRect(cell).width() + 3;
    update(g.cellRect(cell).adjusted(-margin, -margin, margin, margin));
}

// Brings the widget up to date with the screen state, seen from `view`. Changes are found against
// m_shown, so a change made without a call to this stays undrawn until something else repaints its
// place.
void BoardView::refresh(Side view)
{
    Shown now;
    now.pictures = m_screen.pictures;
    now.hints = m_screen.hints;
    now.marks = m_screen.marks;
    now.cursor = m_screen.cursor;
    now.dragImage = m_screen.dragImage;
    // With nothing in the hand, the next piece held follows the pointer again, unless a key picks
    // it up. This has to come before heldPieceRect below, which reads the flag.
    if (now.dragImage < 0)
        m_byKeyboard = false;

    const BoardGeometry g = geometryNow();
    // A turned board moves each square and label, so comparing cells would save nothing.
    if (view != m_view) {
        m_view = view;
        update();
    } else {
        const bool accessible = QAccessible::isActive();
        for (int k = 0; k < kCellCount; ++k) {
            if (now.pictures[k] == m_shown.pictures[k] && now.hints[k] == m_shown.hints[k])
                continue;
            updateCell(g, k);
            // A cell's name is made from its picture, so only a changed picture is announced;
            // changed hints are just drawn.
            if (accessible && now.pictures[k] != m_shown.pictures[k]) {
                if (QAccessibleInterface* cell = cellAccessible(this, k)) {
                    QAccessibleEvent changed(cell, QAccessible::NameChanged);
                    QAccessible::updateAccessibility(&changed);
                }
            }
        }
        if (now.marks != m_shown.marks) {
            // Both the old and the new squares: the first to wipe the mark away, the second to
            // draw it.
            for (const Screen::Marks* marks : {&m_shown.marks, &now.marks})
                for (int k :
                     {marks->lastMoveFrom, marks->lastMoveTo, marks->heldFrom, marks->checkedKing})
                    updateCell(g, k);
        }
        if (now.cursor != m_shown.cursor) {
            updateCell(g, m_shown.cursor);
            updateCell(g, now.cursor);
        }
    }
    m_shown = now;
    const QRect drag = heldPieceRect(g);
    // The place left and the place taken are both repainted. When nothing is held the rectangle is
    // null, and updating it does nothing.
    if (drag != m_dragDrawn) {
        update(m_dragDrawn);
        update(drag);
        m_dragDrawn = drag;
    }
    // Outside the branches above, so that a move of the cursor is told to a screen reader even
    // when the board was turned in the same step.
    if (now.cursor != m_announcedCursor)
        announceCursor();
}

// Where the held piece is to be drawn: on the cursor's square when a key picked it up, otherwise
// centred on the pointer. Null when there is nothing to draw. It reads the live screen state, so
// its result can change between two calls to refresh.
QRect BoardView::heldPieceRect(const BoardGeometry& g) const
{
    if (m_screen.dragImage < 0 || !m_screen.dragPicture)
        return QRect();
    if (m_byKeyboard)
        return g.pieceRect(m_screen.cursor);
    const int size = g.pieceSize();
    return QRect(m_pointer - QPoint(size / 2, size / 2), QSize(size, size));
}

void BoardView::announceCursor()
{
    // Noted even when nobody is told, or refresh would try again each time; focusInEvent calls
    // this directly, so a cursor moved without the focus is told once the focus comes.
    m_announcedCursor = m_screen.cursor;
    if (!hasFocus() || !QAccessible::isActive())
        return;
    if (QAccessibleInterface* cell = cellAccessible(this, m_screen.cursor)) {
        QAccessibleEvent focus(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

// Paints from the bottom up: the edge, the squares, what stands on them, the tray, the
// coordinates, and last the held piece, which must lie over everything. Parts that do not touch
// the repainted rectangle are mostly skipped, which keeps dragging cheap.
void BoardView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    const BoardGeometry g = geometryNow();
    const BoardColours& colours = boardColours(m_theme);
    const qreal dpr = devicePixelRatioF();

    const QRect picture = g.boardPicture();
    if (picture.intersects(dirty)) {
        if (colours.woodPicture) {
            // A size not drawn before shows a scaled picture until its own is drawn.
            painter.drawPixmap(picture,
                               namedPictureSoon(QStringLiteral("board"), picture.size(), dpr, this,
                                                [this] { update(geometryNow().boardPicture()); }));
        } else {
            painter.fillRect(picture, colours.frame);
            // 30 twips, 2 pixels at the default size and never less than 1. The line is filled as
            // one larger rectangle; the squares painted later cover its middle.
            const int line = qMax(1, int(std::lround(g.pixelsPerTwip() * 30)));
            painter.fillRect(g.squares().adjusted(-line, -line, line, line), colours.frameLine);
        }
    }

    // The cells a repaint touches, with their neighbours, whose pieces reach a pixel over.
    const int margin = g.pieceSize() - g.cellRect(0).width() + 3;
    std::array<bool, 64> touched{};
    for (int k = 0; k < 64; ++k)
        touched[k] = g.cellRect(k).adjusted(-margin, -margin, margin, margin).intersects(dirty);

    // The grounds are filled before any piece is drawn: a piece reaches a pixel into the next
    // square, and filling that square afterwards would cut it off.
    for (int k = 0; k < 64; ++k) {
        if (!touched[k])
            continue;
        const ShownSquare at = shownSquare(k, m_view);
        // The top left square as shown is light from either side, since turning the board changes
        // row + column to 14 minus it, which stays even or odd.
        painter.fillRect(g.cellRect(k),
                         (at.row + at.column) % 2 == 0 ? colours.light : colours.dark);
    }
    for (int k = 0; k < 64; ++k)
        if (touched[k])
            paintCell(painter, g, k);
    if (g.cellRect(kSpare).adjusted(-margin, -margin, margin, margin).intersects(dirty) ||
        g.trayCaption().intersects(dirty))
        paintTray(painter, g);
    if (m_coordinates)
        paintCoordinates(painter, g);

    const QRect drag = heldPieceRect(g);
    if (drag.intersects(dirty))
        painter.drawPixmap(drag.topLeft(), piecePicture(m_screen.dragPicture, drag.width(), dpr));
}

// The order is that of the layers: tints below the piece, the target and the keyboard's frame
// above it. A square can have several at once, such as a checked king on the square of the last
// move.
void BoardView::paintCell(QPainter& painter, const BoardGeometry& g, int cell) const
{
    const BoardColours& colours = boardColours(m_theme);
    const QRect square = g.cellRect(cell);
    const double step = square.width();
    const Screen::Marks& marks = m_screen.marks;
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Antialiasing is on just for the frame; the fills go without it, on whole pixels.
    const auto tint = [&](const QColor& colour) {
        painter.fillRect(square, colour);
        if (colours.framedTints) {
            painter.setRenderHint(QPainter::Antialiasing);
            frameSquare(painter, colours, square, lineWidth(step, 0.05));
            painter.setRenderHint(QPainter::Antialiasing, false);
        }
    };
    if (cell == marks.lastMoveFrom || cell == marks.lastMoveTo)
        tint(colours.lastMove);
    if (cell == marks.checkedKing) {
        // The corners lie 0.707 of a step from the centre, so the glow runs out almost exactly
        // there. It ends at 0.35 of its strength rather than at nothing, which keeps the whole
        // square tinted.
        QRadialGradient glow(QRectF(square).center(), step * 0.7);
        glow.setColorAt(0, colours.check);
        QColor edge = colours.check;
        edge.setAlphaF(edge.alphaF() * 0.35);
        glow.setColorAt(1, edge);
        painter.fillRect(square, glow);
        if (colours.framedTints) {
            painter.setRenderHint(QPainter::Antialiasing);
            frameSquare(painter, colours, square, lineWidth(step, 0.05));
        }
    }

    const Occupant& piece = m_screen.pictures[cell];
    if (piece) {
        const QRect place = g.pieceRect(cell);
        painter.drawPixmap(place.topLeft(),
                           piecePicture(piece, place.width(), devicePixelRatioF()));
    }
    if (cell == marks.heldFrom)
        paintGhost(painter, g, cell);

    paintTarget(painter, colours, square, m_screen.hints[cell], bool(piece));

    // Depends on the focus, which is why the focus events repaint this cell.
    if (cell == m_screen.cursor && hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing);
        frameSquare(painter, colours, square, lineWidth(step, 0.09));
    }
}

// The window's font for the texts of the board: at the default size as the labels beside the
// board always were; on a larger board larger, though less than the board.
QFont BoardView::textFont(const BoardGeometry& g) const
{
    // 1440 twips make an inch, so this is 1 when the board is drawn at its natural size, as with
    // 1/15 pixel a twip at 96 dpi. A board twice as large gives 1 + 1 * 0.6 = 1.6 times the font.
    // Even a board shrunk to nothing gives 0.4, so the point size stays above zero.
    const double board = g.pixelsPerTwip() * 1440 / logicalDpiY();
    const double scale = 1 + (board - 1) * 0.6;
    QFont scaled = font();
    if (std::abs(scale - 1.0) < 1e-6)
        return scaled;
    // A font set in pixels reports a point size of -1 and has to be scaled in pixels, where Qt
    // wants at least 1.
    if (scaled.pointSizeF() > 0)
        scaled.setPointSizeF(scaled.pointSizeF() * scale);
    else
        scaled.setPixelSize(qMax(1, int(std::lround(scaled.pixelSize() * scale))));
    return scaled;
}

// The held piece's own square shows the piece faintly, where it goes back to.
void BoardView::paintGhost(QPainter& painter, const BoardGeometry& g, int cell) const
{
    const QRect place = g.pieceRect(cell);
    painter.setOpacity(0.35);
    painter.drawPixmap(place.topLeft(),
                       piecePicture(m_screen.pictures[kHand], place.width(), devicePixelRatioF()));
    // Put back before the frame, which is drawn at full strength, and for the drawing that follows
    // with the same painter.
    painter.setOpacity(1.0);
    const BoardColours& colours = boardColours(m_theme);
    if (colours.framedTints) {
        painter.setRenderHint(QPainter::Antialiasing);
        frameSquare(painter, colours, g.cellRect(cell), lineWidth(g.cellRect(cell).width(), 0.05));
    }
}

void BoardView::paintTray(QPainter& painter, const BoardGeometry& g) const
{
    const BoardColours& colours = boardColours(m_theme);
    const QRect tray = g.cellRect(kSpare);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colours.frameLine, 1));
    painter.setBrush(colours.light);
    const double corner = tray.width() / 8.0;
    // Half a pixel inwards puts the one-pixel outline on the middle of the pixels, so it is sharp
    // and stays within the tray.
    painter.drawRoundedRect(QRectF(tray).adjusted(0.5, 0.5, -0.5, -0.5), corner, corner);

    // The coordinates' font: one more would cost the first frame a font of its own. A caption
    // wider than the tray in another language gets a smaller one, rather than being cut.
    QFont caption = textFont(g);
    const QString spare = tr("spare");
    const int wide = QFontMetrics(caption).horizontalAdvance(spare);
    // Shrunk in proportion: at the default size the caption has 39 pixels, so a text 52 wide at 8
    // points is set at 6. A font set in pixels keeps its size.
    if (wide > g.trayCaption().width() && caption.pointSizeF() > 0)
        caption.setPointSizeF(caption.pointSizeF() * g.trayCaption().width() / wide);
    painter.setFont(caption);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(g.trayCaption(), Qt::AlignHCenter | Qt::AlignTop, spare);

    const Screen::Marks& marks = m_screen.marks;
    // Inset by 2 pixels, so that the outline stays visible around the tint.
    if (kSpare == marks.lastMoveTo)
        painter.fillRect(tray.adjusted(2, 2, -2, -2), colours.lastMove);
    const Occupant& piece = m_screen.pictures[kSpare];
    if (piece) {
        const QRect place = g.pieceRect(kSpare);
        painter.drawPixmap(place.topLeft(),
                           piecePicture(piece, place.width(), devicePixelRatioF()));
    }
    if (kSpare == marks.heldFrom)
        paintGhost(painter, g, kSpare);
    // The tray's mark stays a dot or a cross: its piece is set aside, never taken.
    paintTarget(painter, colours, tray, m_screen.hints[kSpare], false);
    if (m_screen.cursor == kSpare && hasFocus())
        frameSquare(painter, colours, tray, lineWidth(tray.width(), 0.09));
}

void BoardView::paintCoordinates(QPainter& painter, const BoardGeometry& g) const
{
    painter.setFont(textFont(g));
    // The labels stand beside the board picture, on the window's own background, so they take the
    // window's text colour and not one of the theme.
    painter.setPen(palette().color(QPalette::WindowText));
    for (int i = 0; i < 8; ++i) {
        painter.drawText(g.rankLabel(i), Qt::AlignRight | Qt::AlignVCenter,
                         QString(rankDigitShown(i, m_view)));
        painter.drawText(g.fileLabel(i), Qt::AlignHCenter | Qt::AlignVCenter,
                         QString(fileLetterShown(i, m_view)));
    }
}

// The pointer and the flag are set before the signal, because a refresh that it leads to asks
// heldPieceRect where to draw the piece just picked up.
void BoardView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    const int cell = geometryNow().cellAt(event->position().toPoint());
    m_pressed = cell;
    m_pointer = event->position().toPoint();
    m_byKeyboard = false;
    if (cell >= 0)
        emit pressed(cell);
}

void BoardView::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    // A press that began outside the cells moves nothing.
    if (m_pressed < 0)
        return;
    m_pointer = event->position().toPoint();
    const QRect drag = heldPieceRect(geometryNow());
    if (drag != m_dragDrawn) {
        // The piece leaves one place and takes another: nothing else is drawn again.
        update(m_dragDrawn);
        update(drag);
        // Shared with refresh: it must name the place last asked to be drawn, or the piece would
        // leave a trace behind.
        m_dragDrawn = drag;
    }
}

void BoardView::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const int pressedCell = m_pressed;
    // Cleared before the signal, so that whatever the signal sets off finds no press under way.
    // The cell sent is the one pressed; where the button came up is sent as a screen position,
    // since it may lie outside this widget.
    m_pressed = -1;
    if (pressedCell >= 0)
        emit released(pressedCell, event->globalPosition().toPoint());
}

void BoardView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        emit cursorStep(CursorStep::Up);
        break;
    case Qt::Key_Down:
        emit cursorStep(CursorStep::Down);
        break;
    case Qt::Key_Left:
        emit cursorStep(CursorStep::Left);
        break;
    case Qt::Key_Right:
        emit cursorStep(CursorStep::Right);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (event->isAutoRepeat())
            break; // a key held down picks up or puts down once
        // Set before the signal, so that a refresh it causes already draws the piece on the
        // cursor. If the key picks nothing up, the next refresh clears it.
        if (m_screen.dragImage < 0)
            m_byKeyboard = true; // what it picks up rides on the cursor
        emit selectKey();
        break;
    case Qt::Key_Escape:
        emit escapeKey();
        break;
    default:
        // Keys not used here go to the base class, which leaves them unaccepted for the parent;
        // hence the return before accept().
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void BoardView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    updateCell(geometryNow(), m_screen.cursor);
    m_announcedCursor = -1;
    announceCursor();
}

void BoardView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    updateCell(geometryNow(), m_screen.cursor);
}

void BoardView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The held piece changes size, and perhaps place, with the board. The whole widget is
    // repainted anyway, so it is enough to note the new rectangle for the next move to compare
    // with.
    m_dragDrawn = heldPieceRect(geometryNow());
    update();
}

} // namespace zugpost
