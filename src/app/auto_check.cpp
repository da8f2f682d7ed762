/*
 * Takes a mail check through its steps: due() prepares it on the window thread, a worker thread
 * runs the look, fetched() joins that thread and file() hands the result to finishMailCheck().
 * Both due() and file() ask m_quiet first and, when refused, leave the next try to the retry
 * timer. A held m_check makes due() return, so a tick of the interval timer during a check does
 * nothing.
 */
#include "app/auto_check.h"

#include "mail/inbox.h"

#include <QThread>

namespace zugpost {

namespace {

constexpr int kRetryMs = 2000;

} // namespace

AutoCheck::AutoCheck(Context& cx, std::function<bool()> quiet, std::function<void()> repaint,
                     QObject* parent)
    : QObject(parent), m_cx(cx), m_quiet(std::move(quiet)), m_repaint(std::move(repaint))
{
    m_every.setObjectName(QStringLiteral("checkTimer"));
    m_retry.setSingleShot(true);
    m_retry.setInterval(kRetryMs);
    connect(&m_every, &QTimer::timeout, this, [this] { due(); });
    connect(&m_retry, &QTimer::timeout, this, [this] {
        if (m_check)
            file();
        else
            due();
    });
}

AutoCheck::~AutoCheck()
{
    abandon();
}

void AutoCheck::follow(const IncomingMailValues& incoming, bool startUp)
{
    if (incoming == m_incoming && !startUp)
        return;
    m_incoming = incoming;
    m_paused = false;
    const int minutes = incoming.method == IncomingMethod::None ? 0 : incoming.checkMinutes;
    if (minutes <= 0) {
        m_every.stop();
        return;
    }
    m_every.start(minutes * 60 * 1000);
    if (startUp)
        QTimer::singleShot(0, this, [this] { due(); });
}

void AutoCheck::due()
{
    if (m_check || m_paused || m_inside)
        return;
    if (!m_quiet()) {
        m_retry.start();
        return;
    }
    // Preparing may wait in a window with an event loop of its own, where the timers still fire.
    // m_check is still null then, so this flag is what turns due() away.
    m_inside = true;
    m_check = prepareMailCheck(m_cx, false);
    m_inside = false;
    if (!m_check) {
        // Set up, but the password was not given: asked again only when the user checks.
        m_paused = m_cx.game.mailSetup.incoming.method != IncomingMethod::None;
        m_repaint();
        return;
    }
    MailCheck* check = m_check.get();
    Delivery& delivery = m_cx.shell.delivery();
    m_thread = QThread::create([check, &delivery] { runMailCheck(*check, delivery); });
    connect(m_thread, &QThread::finished, this, [this] { fetched(); });
    m_thread->start();
}

void AutoCheck::fetched()
{
    // A call queued for a thread that abandon() has already taken leave of.
    if (!m_thread || !m_thread->isFinished())
        return;
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    file();
}

void AutoCheck::file()
{
    if (!m_quiet()) {
        m_retry.start();
        return;
    }
    m_retry.stop();
    // Taken out of the member first, so that an abandon() arriving while the filing waits in a
    // window finds nothing to destroy.
    const std::unique_ptr<MailCheck> check = std::move(m_check);
    m_inside = true;
    finishMailCheck(m_cx, *check);
    m_inside = false;
    m_repaint();
}

void AutoCheck::abandon()
{
    m_retry.stop();
    if (m_thread) {
        // The thread works on the raw pointer to this check, so it must have ended before m_check
        // is reset.
        m_check->cancel = true;
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
    m_check.reset();
}

} // namespace zugpost
