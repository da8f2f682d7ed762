/*
 * Shows three texts in a row, the second and third taking their full width first and the position
 * text getting what is left. A change of text, font or size ends in layOut(), which sets the
 * geometries and then the tool tips. Painting, tool tips and layout share one width measure, so
 * that they agree on whether a text fits.
 */
#include "app/widgets/status_line.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <cmath>

namespace zugpost {

namespace {

// The width a text takes, in whole pixels: eliding measures it to the fraction.
int textWidth(const QLabel* label)
{
    // Rounded up so that a label given exactly this width passes textFits(): 41.2 becomes 42.
    return int(std::ceil(QFontMetricsF(label->font()).horizontalAdvance(label->text())));
}

} // namespace

int ElidedLabel::fullWidth() const
{
    const QMargins m = contentsMargins();
    return textWidth(this) + m.left() + m.right();
}

bool ElidedLabel::textFits() const
{
    return textWidth(this) <= contentsRect().width();
}

QSize ElidedLabel::minimumSizeHint() const
{
    // No minimum width, so that a layout may squeeze the label below its text; paintEvent() then
    // elides it.
    return QSize(0, QLabel::minimumSizeHint().height());
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect room = contentsRect();
    const QString shown =
        textFits() ? text() : fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
    style()->drawItemText(&painter, room, int(alignment()), palette(), isEnabled(), shown,
                          foregroundRole());
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    setToolTip(textFits() ? QString() : text());
}

StatusLine::StatusLine(QWidget* parent)
    : QWidget(parent), m_position(new ElidedLabel(this)), m_chess(new ElidedLabel(this)),
      m_turn(new ElidedLabel(this))
{
    m_position->setObjectName(QStringLiteral("lblPosition"));
    m_chess->setObjectName(QStringLiteral("lblChess"));
    m_turn->setObjectName(QStringLiteral("lblTurn"));
    for (ElidedLabel* label : {m_position, m_chess, m_turn}) {
        // paintEvent() draws and measures the raw string; plain text keeps QLabel's own size hints
        // in step with that.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void StatusLine::setTexts(const QString& position, const QString& chess, const QString& turn)
{
    if (position == m_position->text() && chess == m_chess->text() && turn == m_turn->text())
        return;
    m_position->setText(position);
    m_chess->setText(chess);
    m_turn->setText(turn);
    layOut();
}

void StatusLine::setEmphasisFont(const QFont& font)
{
    m_chess->setFont(font);
    m_turn->setFont(font);
    layOut();
}

QSize StatusLine::sizeHint() const
{
    return QSize(m_position->fullWidth() + m_chess->fullWidth() + m_turn->fullWidth(),
                 m_position->sizeHint().height());
}

QSize StatusLine::minimumSizeHint() const
{
    return QSize(0, m_position->minimumSizeHint().height());
}

void StatusLine::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void StatusLine::layOut()
{
    const int width = this->width(), height = this->height();
    // An empty text takes no room, even where its label has margins. With 300 pixels, chess at 80
    // and turn at 100 leave 120 for the position; with 150, chess keeps 80, turn gets 70 and the
    // position 0.
    const int chess = m_chess->text().isEmpty() ? 0 : qMin(m_chess->fullWidth(), width);
    const int turn = qMin(m_turn->fullWidth(), width - chess);
    const int position = width - chess - turn;
    m_position->setGeometry(0, 0, position, height);
    m_chess->setGeometry(position, 0, chess, height);
    m_turn->setGeometry(position + chess, 0, turn, height);
    // A text that changes within the same width gets its tool tip here.
    for (ElidedLabel* label : {m_position, m_chess, m_turn}) {
        // Must follow setGeometry(), since textFits() reads the label's current contents width.
        label->setToolTip(label->textFits() ? QString() : label->text());
        label->update();
    }
}

} // namespace zugpost
