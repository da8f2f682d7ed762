#pragma once

#include "core/screen.h"

#include <QLabel>
#include <QStyledItemDelegate>
#include <QTextOption>
#include <QWidget>

namespace zugpost {

// What a screen reader reads for a square image: "e2, white pawn", "e4, empty", "spare
// square, black queen".
QString squareAccessibleName(int index, const Occupant& piece);

// Where the squares report the mouse: the window that owns the board. A call rather than 198
// signal connections, which cost start-up nearly as much as making the squares.
class SquareInput {
public:
    virtual void squarePressed(int index, const QPoint& globalPos) = 0;
    virtual void squareDragged(const QPoint& globalPos) = 0;
    virtual void squareReleased(int index, const QPoint& globalPos) = 0;

protected:
    ~SquareInput() = default;
};

// The image of one cell: draws its piece picture, reports press, drag and release. Its
// accessible name (squareAccessibleName) follows the picture.
class SquareImage : public QWidget {
    Q_OBJECT
public:
    SquareImage(int index, SquareInput& input, QWidget* parent);
    int index() const { return m_index; }
    const Occupant& picture() const { return m_picture; }
    void setPicture(const Occupant& piece);
    // The square took part in the last move.
    bool tinted() const { return m_tinted; }
    void setTinted(bool tinted);
    // Whether the piece held may go here: a small dot for the movement rules, a larger ring
    // when chess agrees.
    Screen::Hint hint() const { return m_hint; }
    void setHint(Screen::Hint hint);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_index;
    SquareInput& m_input;
    Occupant m_picture;
    bool m_tinted = false;
    Screen::Hint m_hint = Screen::Hint::None;
};

// The board picture behind the squares, stretched to its size.
class BoardPicture : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override;
};

// The file letters under the board (fileLetters); each letter is drawn centred under its column
// so that it lines up with the squares in any font.
class FileLabel : public QLabel {
    Q_OBJECT
public:
    FileLabel(int columnWidth, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int m_columnWidth;
};

// The move list's tab stop in a font: 50 dialog units, a dialog unit being a quarter of the
// average width of the letters A-Z and a-z; further right where the widest text that can stand
// before the tab (a three-digit row number, the longest notation with a check mark) would
// pass it, so that Black's move never jumps to a second stop out of view.
qreal moveListTabStop(const QFont& font);

// Draws move list lines with one tab stop, so that Black's moves form a second column. The
// stop is that of moveListTabStop(font), worked out when first needed: a window that shows
// the list does so after it has mapped.
class TabStopDelegate : public QStyledItemDelegate {
public:
    TabStopDelegate(const QFont& font, QObject* parent);
    qreal tabStop() const;
    // How the lines are laid out.
    QTextOption textOption() const;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    QFont m_font;
    mutable qreal m_tabStop = -1;
};

} // namespace zugpost
