/*
 * Builds a small box of fixed size with an icon, the product name with its version, a notice and
 * an OK button. Positions are given in twips and turned into pixels for this widget, and the width
 * the notice needs beyond its line is worked out before the window, the notice and the button are
 * placed.
 */
#include "app/dialogs/about_dialog.h"

#include "app/widgets/centring.h"
#include "app/widgets/pictures.h"
#include "core/version.h"

#include <QLabel>
#include <QPushButton>

namespace zugpost {

AboutDialog::AboutDialog(QWidget* parent)
    : CentredDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(tr("About Zugpost"));
    setObjectName(QStringLiteral("frmAbout"));
    // A twip is 1/1440 inch: at 96 dots per inch, 480 twips are 32 pixels.
    auto px = [this](int twips) { return twipsToPixels(twips, this); };

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgIcon"));
    picture->setAccessibleName(tr("Zugpost icon"));
    picture->setPixmap(
        namedPicture(QStringLiteral("icon"), QSize(px(480), px(480)), devicePixelRatioF()));
    picture->setGeometry(px(240), px(240), px(480), px(480));

    auto* product = new QLabel(QStringLiteral("Zugpost " ZUGPOST_VERSION), this);
    product->setObjectName(QStringLiteral("lblProduct"));
    product->setGeometry(px(1200), px(480), px(1815), px(255));
    QFont bold = product->font();
    bold.setBold(true);
    product->setFont(bold);

    // One line of the label's 4095 twips; a longer translation widens the window.
    auto* notice = new QLabel(tr("Copyright \u00a9 2026 the Zugpost developers"), this);
    notice->setObjectName(QStringLiteral("lblNotice"));
    // At 96 dots per inch the line is 273 pixels: a text of 300 gives 300 + 2 - 273 = 29 more, one
    // of 271 or less gives 0.
    const int wider =
        qMax(0, notice->fontMetrics().horizontalAdvance(notice->text()) + 2 - px(4095));
    setFixedSize(px(4620) + wider, px(2625));
    notice->setGeometry(px(360), px(840), px(4095) + wider, px(255));
    notice->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto* ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    // Under the text it closes, at the right, as the eye reads.
    ok->setGeometry(px(3600) + wider, px(2010), px(855), px(375));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace zugpost
