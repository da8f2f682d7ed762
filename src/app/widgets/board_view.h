#pragma once

#include "core/screen.h"
#include "core/window_values.h"
#include "notation/board_keys.h"

#include <QWidget>

namespace zugpost {

// Where the parts of the board stand in a board view of a given size, the board shown from
// `view`'s side. At the default size (5520 x 4695 twips) every part stands where the window
// always had it; a larger view scales them all alike.
class BoardGeometry {
public:
    BoardGeometry(QSize size, Side view);

    // The cell under a point: 0..63, the spare square, or -1 (the edge, the coordinates, the
    // space around). Neighbouring squares share no pixel, so a point over a square's corner
    // belongs to that square.
    int cellAt(QPoint point) const;
    // The pixels a cell (0..63, the spare square) takes, the inverse of cellAt.
    QRect cellRect(int cell) const;
    // Where the piece of a cell is drawn: its square's top left, a little larger than a step.
    QRect pieceRect(int cell) const;
    int pieceSize() const;

    QRect boardPicture() const; // the board with its edge
    QRect squares() const;      // the 64 squares
    QRect rankLabel(int row) const;
    QRect fileLabel(int column) const;
    QRect trayCaption() const;
    double pixelsPerTwip() const { return m_perTwip; }
    Side view() const { return m_view; }

private:
    int px(double twips) const;
    int columnEdge(int i) const;
    int rowEdge(int i) const;

    double m_perTwip;
    Side m_view;
};

// The board: the 64 squares with their pieces and marks, the coordinates along its edges, the
// spare square's tray beside it and the piece being dragged, all drawn from the screen state
// (Screen) at whatever size the window gives it. It takes the keyboard: the arrows move its
// square, Space and Return pick up and put down, Escape puts the piece back. To a screen reader
// it is a table of the squares, each named by its square and piece.
class BoardView : public QWidget {
    Q_OBJECT
public:
    BoardView(const Screen& screen, QWidget* parent);

    // Draws anew what changed since the last call, in the view of `view`'s side.
    void refresh(Side view);
    void setTheme(BoardTheme theme);
    BoardTheme theme() const { return m_theme; }
    void setCoordinatesShown(bool shown);
    bool coordinatesShown() const { return m_coordinates; }

    BoardGeometry geometryNow() const { return BoardGeometry(size(), m_view); }
    // Where the piece in hand is drawn: under the pointer, or on the keyboard's square when a
    // key lifted it; empty while none is held.
    QRect heldPieceRect(const BoardGeometry& g) const;
    const Screen& screen() const { return m_screen; }
    Side view() const { return m_view; }

signals:
    // A mouse button pressed over a cell, and its release, with the cell it was pressed on.
    void pressed(int cell);
    void released(int pressedCell, const QPoint& globalPos);
    void cursorStep(CursorStep step);
    void selectKey();
    void escapeKey();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // What was last drawn of the screen state, to repaint only the cells that change.
    struct Shown {
        std::array<Occupant, kCellCount> pictures{};
        std::array<Screen::Hint, kCellCount> hints{};
        Screen::Marks marks;
        int cursor = -1;
        int dragImage = -1;
    };

    void paintCell(QPainter& painter, const BoardGeometry& g, int cell) const;
    QFont textFont(const BoardGeometry& g) const;
    void paintGhost(QPainter& painter, const BoardGeometry& g, int cell) const;
    void paintTray(QPainter& painter, const BoardGeometry& g) const;
    void paintCoordinates(QPainter& painter, const BoardGeometry& g) const;
    void updateCell(const BoardGeometry& g, int cell);
    void announceCursor();

    const Screen& m_screen;
    Shown m_shown;
    Side m_view = Side::White;
    BoardTheme m_theme = BoardTheme::Wood;
    bool m_coordinates = true;
    int m_pressed = -1;        // the cell the mouse button went down on
    QPoint m_pointer;          // where the mouse drags the held piece
    bool m_byKeyboard = false; // the piece in hand was lifted by a key: it rides on the cursor
    QRect m_dragDrawn;
    int m_announcedCursor = -1; // the cell a screen reader was last told the cursor is on
};

} // namespace zugpost
