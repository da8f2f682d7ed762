/*
 * Lets the player pick the piece a pawn becomes from four pictures in a modal window. A click, a
 * key on the focused picture and a typed letter all end in choose(), which takes an index into
 * kChoices, stores the piece and accepts the dialog. reject() does nothing and closeEvent()
 * refuses while no piece is stored, so m_chosen decides whether the window may go.
 * runPromotionDialog() places the window, runs it and reads the piece back.
 */
#include "app/dialogs/promotion_dialog.h"

#include "app/widgets/centring.h"
#include "app/widgets/pictures.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace zugpost {

namespace {

// The pieces in the order the dialog shows them.
constexpr PieceKind kChoices[] = {PieceKind::Queen, PieceKind::Rook, PieceKind::Bishop,
                                  PieceKind::Knight};

} // namespace

PromotionImage::PromotionImage(QWidget* parent) : QLabel(parent)
{
    // A label takes no keyboard focus by default; without this Tab would pass the pictures by and
    // Space or Return would not reach them.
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
        // The label ignores other keys, so they travel on to the dialog, which handles the letters
        // and arrows.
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
    // Accepting the press keeps the mouse with this picture, so that the release comes here as
    // well.
    event->accept();
}

void PromotionImage::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // The release arrives even when the pointer has left the picture; dragging off before letting
    // go therefore chooses nothing.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

PromotionDialog::PromotionDialog(Side side, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmPromotion"));
    setWindowTitle(tr("Promotion"));
    auto px = [this](int twips) { return twipsToPixels(twips, this); };
    setFixedSize(px(3000), px(705));

    // Left edges in twips, 720 apart: each picture is 615 wide, which leaves gaps of 105, and the
    // last ends at 2280 + 615 = 2895 of the 3000.
    const int lefts[] = {120, 840, 1560, 2280};
    for (int i = 0; i < 4; ++i) {
        auto* image = new PromotionImage(this);
        image->setObjectName(QStringLiteral("imgPromotion%1").arg(i));
        QString name = pieceName(Piece{side, kChoices[i]});
        name[0] = name[0].toUpper();
        image->setAccessibleName(name);
        image->setGeometry(px(lefts[i]), px(120), px(615), px(495));
        image->setAlignment(Qt::AlignCenter);
        image->setPixmap(piecePicture(Piece{side, kChoices[i]}, px(495), devicePixelRatioF()));
        image->setCursor(Qt::PointingHandCursor);
        connect(image, &PromotionImage::clicked, this, [this, i] { choose(i); });
    }
}

void PromotionDialog::choose(int i)
{
    m_chosen = kChoices[i];
    accept();
}

void PromotionDialog::reject()
{
    // Escape must not leave the promotion without a piece.
}

void PromotionDialog::keyPressEvent(QKeyEvent* event)
{
    const std::optional<PieceKind> typed =
        event->text().size() == 1 ? kindOfLetter(event->text().front()) : std::nullopt;
    // "r" typed as a rook matches index 1. A letter whose piece is not among the four matches
    // nothing and is handled like any other key.
    for (int i = 0; typed && i < 4; ++i) {
        if (kChoices[i] == *typed) {
            choose(i);
            return;
        }
    }
    if (event->key() == Qt::Key_Right || event->key() == Qt::Key_Left) {
        focusNextPrevChild(event->key() == Qt::Key_Right);
        return;
    }
    QDialog::keyPressEvent(event);
}

void PromotionDialog::closeEvent(QCloseEvent* event)
{
    if (!m_chosen)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

PieceKind runPromotionDialog(QWidget* parent, Side side, const QRect& square)
{
    PromotionDialog dialog(side, parent);
    if (square.isValid())
        placeOnScreen(&dialog, [square](QSize frame, const QRect& available) {
            return besideTarget(frame, square, available);
        });
    else
        centreOnScreen(&dialog);
    dialog.exec();
    // Only an ending program leaves the dialog unanswered; the pawn then becomes a queen.
    return dialog.chosen().value_or(PieceKind::Queen);
}

} // namespace zugpost
