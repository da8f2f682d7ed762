#include "app/widgets/centring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cmath>

namespace zugpost {

namespace {

// Where the window's frame goes for it to stand centred on its screen.
QPoint centredTopLeft(const QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return window->frameGeometry().topLeft();
    const QRect area = screen->geometry();
    const QSize size = window->frameGeometry().size();
    return {area.left() + area.width() / 2 - size.width() / 2,
            area.top() + area.height() / 2 - size.height() / 2};
}

// A window not shown yet has no size of its own, and the window manager adds its frame after
// the window is shown, answering earlier placements meanwhile: centre again when the size
// changes and while the framed window does not stand centred. Unframed, a move is somebody
// else's placement and stays; a window manager that insists on its own place wins after a few
// tries. Qt tells of no frame coming without a move, so the watch also looks for a while.
class FrameWatch : public QObject {
public:
    explicit FrameWatch(QWidget* window) : QObject(window), m_window(window)
    {
        window->installEventFilter(this);
        m_look.setInterval(50);
        connect(&m_look, &QTimer::timeout, this, [this] {
            if (++m_looks > kLooks)
                deleteLater();
            else if (m_window->isVisible())
                check();
        });
        if (window->isVisible())
            m_look.start();
    }

    void centreNow()
    {
        m_centredSize = m_window->frameGeometry().size();
        m_window->move(centredTopLeft(m_window));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            if (!m_look.isActive())
                m_look.start();
            [[fallthrough]];
        case QEvent::Move:
        case QEvent::Resize:
            if (m_window->isVisible())
                check();
            break;
        case QEvent::Hide:
            deleteLater();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void check()
    {
        const bool framed = m_window->frameGeometry() != m_window->geometry();
        const bool centred = m_window->frameGeometry().topLeft() == centredTopLeft(m_window);
        if (framed && centred) {
            deleteLater(); // from here on the user places it
        } else if ((framed || m_window->frameGeometry().size() != m_centredSize) && !centred) {
            if (++m_tries <= kMaxTries)
                centreNow();
            else
                deleteLater();
        }
    }

    static constexpr int kMaxTries = 6;
    static constexpr int kLooks = 60; // 3 seconds
    QPointer<QWidget> m_window;
    QTimer m_look;
    int m_looks = 0;
    QSize m_centredSize;
    int m_tries = 0;
};

} // namespace

void centreOnScreen(QWidget* window)
{
    for (QObject* child : window->children())
        if (auto* watch = dynamic_cast<FrameWatch*>(child))
            delete watch;
    (new FrameWatch(window))->centreNow();
}

void keepOnOneLine(QMessageBox& box)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label || label->text().contains(u'\n'))
        return;
    label->ensurePolished(); // the font it shows the text in
    const QFontMetrics metrics = label->fontMetrics();
    const int line = metrics.horizontalAdvance(label->text()) + metrics.averageCharWidth();
    const QWidget* owner = box.parentWidget() ? box.parentWidget() : &box;
    const QScreen* screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen && line <= screen->availableGeometry().width() / 2)
        label->setMinimumWidth(line);
}

int twipsToPixels(int twips, const QWidget* widget)
{
    return twipsToPixels(twips, widget ? widget->logicalDpiY() : 96);
}

int twipsToPixels(int twips, int logicalDpi)
{
    return int(std::lround(double(twips) * logicalDpi / 1440.0));
}

void CentredDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_centred)
        centreOnScreen(this);
    m_centred = true;
}

} // namespace zugpost
