#include "app/widgets/board_widgets.h"

#include "core/cells.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetricsF>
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
