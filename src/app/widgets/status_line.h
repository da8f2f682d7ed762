#pragma once

#include <QLabel>

namespace zugpost {

// A label that cuts a text too long for it short with "…" and then gives it whole as its tool
// tip; its text() stays the whole text, as a screen reader reads it.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    // The width the whole text takes, margins included.
    int fullWidth() const;
    // Whether the whole text is shown; the tool tip follows.
    bool textFits() const;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

// The status bar's texts: the position and the last move at the left, the game's state in
// chess and whose move it is at the right. The right-hand texts keep their room first; what
// does not fit is cut short, never cut off.
class StatusLine : public QWidget {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent);
    void setTexts(const QString& position, const QString& chess, const QString& turn);
    // The font of the right-hand texts, which stand out.
    void setEmphasisFont(const QFont& font);
    ElidedLabel* position() const { return m_position; }
    ElidedLabel* chess() const { return m_chess; }
    ElidedLabel* turn() const { return m_turn; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut();

    ElidedLabel* m_position;
    ElidedLabel* m_chess;
    ElidedLabel* m_turn;
};

} // namespace zugpost
