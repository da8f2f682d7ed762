#pragma once

#include <QDialog>
#include <QLabel>
#include <QString>
#include <array>

class QWidget;

namespace zugpost {

// One of the dialog's four piece pictures; a click (press and release on it) chooses it.
class PromotionImage : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The dialog `frmPromotion`: the queen, rook, bishop and knight of the promoting side. It can
// only be left by choosing one: the close box is absent and Escape and closing are ignored,
// so a promotion always gets a piece.
class PromotionDialog : public QDialog {
    Q_OBJECT
public:
    // White's pieces when `sideToMove` is not 0 (the turn has already passed to Black).
    PromotionDialog(qint16 sideToMove, QWidget* parent);
    QString chosen() const { return m_chosen; }

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void choose(int i);

    QString m_letters;
    QString m_chosen;
};

// Shows the dialog modally; the letter chosen, upper case when `sideToMove` is not 0.
QString runPromotionDialog(QWidget* parent, qint16 sideToMove);

} // namespace zugpost
