#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QEventLoop;
class QWidget;

namespace zugpost {

class ProgressDialog;

// How a wait behind the progress window ended.
enum class WaitEnd { Finished, Cancelled, TimedOut };

// A wait on the window thread for something that ends on its own (a thread, a keyring call).
// The window repaints meanwhile and takes no input; when the wait lasts beyond a moment, a small
// modal window "Zugpost" shows `text` with a Cancel button.
class ProgressWait {
public:
    ProgressWait(QWidget* parent, const QString& text);
    ~ProgressWait();

    // Ends the wait; may come before wait() runs. Window thread only.
    void finish();
    // What Cancel (or Escape, or the close box) does. Without a handler it ends the wait at
    // once; with one, the handler is told and the window stays until finish().
    void setCancelHandler(std::function<void()> handler) { m_onCancel = std::move(handler); }

    // Returns when finish() was called, Cancel ended the wait, or `timeoutMs` passed (-1: no
    // limit).
    WaitEnd wait(int timeoutMs = -1);

private:
    void runEvents(int ms, bool userInput);
    void cancel();

    QWidget* m_parent;
    QString m_text;
    std::function<void()> m_onCancel;
    std::optional<WaitEnd> m_end;
    QEventLoop* m_loop = nullptr;
    std::unique_ptr<ProgressDialog> m_dialog;
};

} // namespace zugpost
