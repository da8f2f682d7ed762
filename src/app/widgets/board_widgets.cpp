#include "app/widgets/board_widgets.h"

#include "app/widgets/pictures.h"
#include "core/game.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace zugpost {

QString squareAccessibleName(int index, const Occupant& piece)
{
    const QString square = index == kSpare  ? QCoreApplication::translate("Board", "spare square")
                           : index == kHand ? QCoreApplication::translate("Board", "piece in hand")
                                            : squareName(index);
    if (!piece)
        return QCoreApplication::translate("Board", "%1, empty").arg(square);
    //: A square and the piece on it, as "e2, white pawn".
    return QCoreApplication::translate("Board", "%1, %2").arg(square, pieceName(*piece));
}

namespace {

// A square's accessible name is worked out from the square when a screen reader asks, not
// stored in it: storing 66 names, and again each time a piece moves, costs Qt an accessibility
// event each, screen reader or not.
class SquareAccessible : public QAccessibleWidget {
public:
    explicit SquareAccessible(SquareImage* square) : QAccessibleWidget(square) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const auto* square = static_cast<const SquareImage*>(widget());
        return squareAccessibleName(square->index(), square->picture());
    }
};

QAccessibleInterface* squareAccessible(const QString& className, QObject* object)
{
    auto* square = qobject_cast<SquareImage*>(object);
    return square && className == QLatin1String(SquareImage::staticMetaObject.className())
               ? new SquareAccessible(square)
               : nullptr;
}

} // namespace

SquareImage::SquareImage(int index, SquareInput& input, QWidget* parent)
    : QWidget(parent), m_index(index), m_input(input)
{
    static const bool named = [] {
        QAccessible::installFactory(squareAccessible);
        return true;
    }();
    Q_UNUSED(named);
    setObjectName(QStringLiteral("imgSquare%1").arg(index));
    setAttribute(Qt::WA_TranslucentBackground);
}

void SquareImage::setPicture(const Occupant& piece)
{
    if (piece == m_picture)
        return;
    m_picture = piece;
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
    update();
}

void SquareImage::setTinted(bool tinted)
{
    if (tinted == m_tinted)
        return;
    m_tinted = tinted;
    update();
}

void SquareImage::setHint(Screen::Hint hint)
{
    if (hint == m_hint)
        return;
    m_hint = hint;
    update();
}

void SquareImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_tinted)
        painter.fillRect(rect(), QColor(255, 214, 0, 90));
    if (m_index == 65) {
        // The spare square lies off the board; a faint frame shows where it is.
        painter.setPen(QPen(QColor(120, 100, 80, 140), 1, Qt::DashLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    const QPixmap pixmap = piecePicture(m_picture, qMin(width(), height()), devicePixelRatioF());
    if (!pixmap.isNull())
        painter.drawPixmap(0, 0, pixmap);
    if (m_hint != Screen::Hint::None) {
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF centre = QRectF(rect()).center();
        const qreal size = qMin(width(), height());
        if (m_hint == Screen::Hint::Chess) {
            painter.setPen(QPen(QColor(20, 110, 40, 200), size / 10.0));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(centre, size * 0.36, size * 0.36);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(60, 60, 60, 150));
            painter.drawEllipse(centre, size * 0.09, size * 0.09);
        }
    }
}

void SquareImage::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    m_input.squarePressed(m_index, event->globalPosition().toPoint());
}

void SquareImage::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    m_input.squareDragged(event->globalPosition().toPoint());
}

void SquareImage::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    m_input.squareReleased(m_index, event->globalPosition().toPoint());
}

void BoardPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), namedPicture(QStringLiteral("board"), size(), devicePixelRatioF()));
}

FileLabel::FileLabel(int columnWidth, QWidget* parent) : QLabel(parent), m_columnWidth(columnWidth)
{}

void FileLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QStringList letters = text().split(u' ', Qt::SkipEmptyParts);
    for (int i = 0; i < letters.size(); ++i)
        painter.drawText(QRect(i * m_columnWidth, 0, m_columnWidth, height()), Qt::AlignCenter,
                         letters[i]);
}

qreal moveListTabStop(const QFont& font)
{
    const QFontMetricsF metrics(font);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const qreal dialogUnit = metrics.horizontalAdvance(letters) / letters.size() / 4.0;

    const auto widest = [&metrics](const QString& chars) {
        QChar best = chars.front();
        for (QChar c : chars)
            if (metrics.horizontalAdvance(c) > metrics.horizontalAdvance(best))
                best = c;
        return QString(best);
    };
    const QString digit = widest(QStringLiteral("0123456789"));
    const QString file = widest(QStringLiteral("abcdefgh"));
    const QString rank = widest(QStringLiteral("12345678"));
    const QString piece = widest(QStringLiteral("KQRBN"));
    const QString square = file + rank;
    // A pawn taking en passant, a piece told apart by file or by rank, long castling and a
    // move in coordinates, each marked as check.
    const QString longest[] = {file + u'x' + square + QStringLiteral("en+"),
                               piece + file + u'x' + square + u'+',
                               piece + rank + u'x' + square + u'+', QStringLiteral("O-O-O+"),
                               square + u'-' + square + u'+'};
    qreal widestWhite = 0;
    for (const QString& notation : longest)
        widestWhite =
            qMax(widestWhite, metrics.horizontalAdvance(digit.repeated(3) + QStringLiteral(". ") +
                                                        notation + QStringLiteral(", ")));
    // The tab needs text that ends strictly before it.
    return qMax(50.0 * dialogUnit, std::floor(widestWhite) + 1);
}

TabStopDelegate::TabStopDelegate(const QFont& font, QObject* parent)
    : QStyledItemDelegate(parent), m_font(font)
{}

qreal TabStopDelegate::tabStop() const
{
    if (m_tabStop < 0)
        m_tabStop = moveListTabStop(m_font);
    return m_tabStop;
}

QTextOption TabStopDelegate::textOption() const
{
    QTextOption option(Qt::AlignLeft | Qt::AlignVCenter);
    // A stop of its own: Qt rounds the position against default stops to 1/64 of their
    // distance, which pushes text ending just before the first one on to the second.
    option.setTabs({QTextOption::Tab(tabStop(), QTextOption::LeftTab)});
    option.setTabStopDistance(tabStop());
    option.setWrapMode(QTextOption::NoWrap);
    return option;
}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
    painter->save();
    painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                         : QPalette::Text));
    painter->drawText(textRect, text, textOption());
    painter->restore();
}

} // namespace zugpost
