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
#include <utility>

namespace zugpost {

namespace {

const QScreen* screenOf(const QWidget* window)
{
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

// A window not shown yet has no size of its own, and the window manager adds its frame after
// the window is shown, answering earlier placements meanwhile: place again when the size
// changes and while the framed window does not stand where it should. Unframed, a move is
// somebody else's placement and stays; a window manager that insists on its own place wins
// after a few tries. Qt tells of no frame coming without a move, so the watch also looks for
// a while.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget* window, Placement where)
        : QObject(window), m_window(window), m_where(std::move(where))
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

    void placeNow()
    {
        const QScreen* screen = screenOf(m_window);
        if (!screen)
            return;
        const QRect available = screen->availableGeometry();
        // Larger than the screen, it becomes as small as the screen or as its minimum.
        const QSize frame = m_window->frameGeometry().size();
        const QSize fitting = frame.boundedTo(available.size());
        if (fitting != frame)
            m_window->resize(m_window->size() - (frame - fitting));
        QRect want = m_where(m_window->frameGeometry().size(), available);
        if (want.size() != m_window->frameGeometry().size())
            m_window->resize(m_window->size() + (want.size() - m_window->frameGeometry().size()));
        want = keptWithin(QRect(want.topLeft(), m_window->frameGeometry().size()), available);
        m_window->move(want.topLeft());
        m_placedSize = m_window->frameGeometry().size();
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
    bool placed() const
    {
        const QScreen* screen = screenOf(m_window);
        if (!screen)
            return true;
        // Where it goes at the size it has: a window may not become as small as it should.
        const QRect frame = m_window->frameGeometry();
        const QRect want = m_where(frame.size(), screen->availableGeometry());
        return keptWithin(QRect(want.topLeft(), frame.size()), screen->availableGeometry())
                   .topLeft() == frame.topLeft();
    }

    void check()
    {
        const bool framed = m_window->frameGeometry() != m_window->geometry();
        const bool placedNow = placed();
        if (framed && placedNow) {
            deleteLater(); // from here on the user places it
        } else if ((framed || m_window->frameGeometry().size() != m_placedSize) && !placedNow) {
            if (++m_tries <= kMaxTries)
                placeNow();
            else
                deleteLater();
        }
    }

    static constexpr int kMaxTries = 6;
    static constexpr int kLooks = 60; // 3 seconds
    QPointer<QWidget> m_window;
    Placement m_where;
    QTimer m_look;
    int m_looks = 0;
    QSize m_placedSize;
    int m_tries = 0;
};

} // namespace

void placeOnScreen(QWidget* window, Placement where)
{
    for (QObject* child : window->children())
        if (auto* watch = dynamic_cast<FrameWatch*>(child))
            delete watch;
    (new FrameWatch(window, std::move(where)))->placeNow();
}

void centreOnScreen(QWidget* window)
{
    placeOnScreen(window, [window](QSize frame, const QRect& available) {
        const QScreen* screen = screenOf(window);
        return centredOn(frame, screen ? screen->geometry() : available, available);
    });
}

QRect keptWithin(QRect frame, const QRect& available)
{
    if (frame.right() > available.right())
        frame.moveRight(available.right());
    if (frame.bottom() > available.bottom())
        frame.moveBottom(available.bottom());
    if (frame.left() < available.left())
        frame.moveLeft(available.left());
    if (frame.top() < available.top())
        frame.moveTop(available.top());
    return frame;
}

QRect centredOn(QSize frame, const QRect& screen, const QRect& available)
{
    const QPoint topLeft(screen.left() + screen.width() / 2 - frame.width() / 2,
                         screen.top() + screen.height() / 2 - frame.height() / 2);
    return keptWithin(QRect(topLeft, frame), available);
}

QRect besideTarget(QSize frame, const QRect& target, const QRect& available)
{
    // A little apart from the target, so that its edge stays in sight.
    const int gap = 4;
    const int top = target.center().y() - frame.height() / 2;
    const int left = target.center().x() - frame.width() / 2;
    const QRect candidates[] = {
        QRect(QPoint(target.right() + 1 + gap, top), frame),
        QRect(QPoint(target.left() - gap - frame.width(), top), frame),
        QRect(QPoint(left, target.bottom() + 1 + gap), frame),
        QRect(QPoint(left, target.top() - gap - frame.height()), frame),
    };
    for (const QRect& c : candidates) {
        const QRect kept = keptWithin(c, available);
        if (!kept.intersects(target))
            return kept;
    }
    return keptWithin(candidates[0], available);
}

QRect besideOrOver(QSize frame, const QRect& owner, const QRect& keepClear, const QRect& available)
{
    if (available.right() - owner.right() >= frame.width())
        return keptWithin(QRect(QPoint(owner.right() + 1, owner.top()), frame), available);
    if (owner.left() - available.left() >= frame.width())
        return keptWithin(QRect(QPoint(owner.left() - frame.width(), owner.top()), frame),
                          available);
    const int left = keepClear.right() + 1;
    const int room = available.right() + 1 - left;
    if (room < available.width() / 5)
        return keptWithin(QRect(owner.topLeft(), frame), available);
    return keptWithin(
        QRect(QPoint(left, owner.top()), QSize(qMin(frame.width(), room), frame.height())),
        available);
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
