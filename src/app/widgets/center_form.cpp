/*
 * Centres a window, frame included, on its screen's full geometry and turns twips into pixels. A
 * dialog does so at its first show only, so hiding and showing it again leaves it where it was
 * moved.
 */
#include "app/widgets/center_form.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace zugpost {

void CenterForm(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = window->frameGeometry().size();
    window->move(area.left() + area.width() / 2 - size.width() / 2,
                 area.top() + area.height() / 2 - size.height() / 2);
}

int twipsToPixels(int twips, const QWidget* widget)
{
    const int dpi = widget ? widget->logicalDpiY() : 96;
    // 1440 twips make an inch: at 96 dpi, 600 twips give 40 pixels.
    return int(std::lround(double(twips) * dpi / 1440.0));
}

void CentredDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_centred)
        CenterForm(this);
    m_centred = true;
}

} // namespace zugpost
