#include "app/dialogs/promotion_dialog.h"

#include "app/widgets/center_form.h"
#include "app/widgets/pictures.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace zugpost {

PromotionImage::PromotionImage(QWidget* parent) : QLabel(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void PromotionImage::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        emit clicked();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void PromotionImage::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void PromotionImage::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void PromotionImage::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

PromotionDialog::PromotionDialog(bool white, QWidget* parent)
    : CentredDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::MSWindowsFixedSizeDialogHint),
      m_letters(white ? QStringLiteral("QRBN") : QStringLiteral("qrbn"))
{
    setObjectName(QStringLiteral("frmPromotion"));
    setWindowTitle(QStringLiteral("Promotion"));
    auto px = [this](int twips) { return twipsToPixels(twips, this); };
    setFixedSize(px(3000), px(705));

    const int lefts[] = {120, 840, 1560, 2280};
    const char* const pieces[] = {"queen", "rook", "bishop", "knight"};
    for (int i = 0; i < 4; ++i) {
        auto* image = new PromotionImage(this);
        image->setObjectName(QStringLiteral("imgPromotion%1").arg(i));
        image->setAccessibleName((white ? QStringLiteral("White ") : QStringLiteral("Black ")) +
                                 QLatin1String(pieces[i]));
        image->setGeometry(px(lefts[i]), px(120), px(615), px(495));
        image->setAlignment(Qt::AlignCenter);
        image->setPixmap(piecePicture(m_letters.mid(i, 1), px(495), devicePixelRatioF()));
        image->setCursor(Qt::PointingHandCursor);
        connect(image, &PromotionImage::clicked, this, [this, i] { choose(i); });
    }
}

void PromotionDialog::choose(int i)
{
    m_chosen = m_letters.mid(i, 1);
    accept();
}

void PromotionDialog::reject()
{
    // Escape must not leave the promotion without a piece.
}

void PromotionDialog::keyPressEvent(QKeyEvent* event)
{
    const int i = QStringLiteral("QRBN").indexOf(event->text().toUpper());
    if (!event->text().isEmpty() && i >= 0) {
        choose(i);
        return;
    }
    if (event->key() == Qt::Key_Right || event->key() == Qt::Key_Left) {
        focusNextPrevChild(event->key() == Qt::Key_Right);
        return;
    }
    CentredDialog::keyPressEvent(event);
}

void PromotionDialog::closeEvent(QCloseEvent* event)
{
    if (m_chosen.isEmpty())
        event->ignore();
    else
        QDialog::closeEvent(event);
}

QString runPromotionDialog(QWidget* parent, bool white)
{
    PromotionDialog dialog(white, parent);
    dialog.exec();
    // Only an ending program leaves the dialog unanswered; the pawn then becomes a queen.
    if (dialog.chosen().isEmpty())
        return white ? QStringLiteral("Q") : QStringLiteral("q");
    return dialog.chosen();
}

} // namespace zugpost
