#pragma once

#include "core/context.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

class QThread;

namespace zugpost {

struct MailCheck;

// Checks the mail by itself: once at start-up and then every so many minutes, as Mail Setup
// says. The look into the inbox runs off the window thread, so the window keeps taking input;
// it starts, and its games are filed, only while the window is quiet (no modal window, menu,
// drag or command under way), and one check runs at a time.
class AutoCheck : public QObject {
public:
    // `quiet` says whether the window may be interrupted; `repaint` draws the screen state.
    AutoCheck(Context& cx, std::function<bool()> quiet, std::function<void()> repaint,
              QObject* parent = nullptr);
    ~AutoCheck() override;

    // Follows the setting; with `startUp`, a set interval also checks at once.
    void follow(const IncomingMailValues& incoming, bool startUp = false);
    // Ends a check that runs by itself, its look cancelled and nothing of it filed, so that the
    // check by hand that follows looks at the same messages and no two run at once.
    void abandon();
    // A password not given stops the checks by themselves until a check by hand or Mail Setup.
    void resume() { m_paused = false; }

private:
    void due();
    void fetched();
    void file();

    Context& m_cx;
    std::function<bool()> m_quiet;
    std::function<void()> m_repaint;
    QTimer m_every;
    QTimer m_retry; // a due check, or its filing, waiting for a quiet window
    IncomingMailValues m_incoming;
    std::unique_ptr<MailCheck> m_check;
    QThread* m_thread = nullptr;
    bool m_paused = false;
    // Asking for the password or filing, either of which may wait in a window of its own.
    bool m_inside = false;
};

} // namespace zugpost
