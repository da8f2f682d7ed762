#pragma once

#include "app/widgets/centring.h"
#include "core/piece.h"

#include <QDialog>
#include <QLabel>
#include <optional>

class QWidget;

namespace zugpost {

// One of the dialog's four piece pictures; a click (press and release on it) chooses it, and so
// do Space and Return while it has the keyboard focus.
class PromotionImage : public QLabel {
    Q_OBJECT
public:
    explicit PromotionImage(QWidget* parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// The dialog `frmPromotion`: the queen, rook, bishop and knight of the promoting side, in a
// tool window without a minimise or maximise button. It can only be left by choosing one: the
// close box is absent and Escape and closing are ignored, so a promotion always gets a piece.
class PromotionDialog : public QDialog {
    Q_OBJECT
public:
    PromotionDialog(Side side, QWidget* parent);
    std::optional<PieceKind> chosen() const { return m_chosen; }

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Q, R, B and N choose their piece; the arrow keys go from picture to picture.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void choose(int i);

    std::optional<PieceKind> m_chosen;
};

// Shows the dialog modally beside `square`, the promotion square on the screen (centred on the
// screen without one); the piece chosen.
PieceKind runPromotionDialog(QWidget* parent, Side side, const QRect& square = QRect());

} // namespace zugpost
