/*
 * Waits on the window thread by running nested event loops in two stages: a short one that shows
 * nothing and holds user input back, then, if no end has come, one behind a modal window with a
 * Cancel button. finish() and cancel() both record the end in m_end and quit the loop m_loop
 * points to, so an end that comes before a loop runs is kept. The window's Cancel reaches cancel()
 * through the callback given to its constructor.
 */
#include "app/dialogs/progress_dialog.h"

#include "app/widgets/centring.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace zugpost {

namespace {

// A quick answer shows no window at all.
constexpr int kQuietMs = 200;

} // namespace

class ProgressDialog : public CentredDialog {
    Q_DECLARE_TR_FUNCTIONS(Progress)

public:
    ProgressDialog(QWidget* parent, const QString& text, std::function<void()> onCancel)
        : CentredDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                    Qt::WindowCloseButtonHint),
          m_onCancel(std::move(onCancel))
    {
        setObjectName(QStringLiteral("frmProgress"));
        setWindowTitle(QStringLiteral("Zugpost"));
        setWindowModality(Qt::ApplicationModal);
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblProgress"));
        label->setTextFormat(Qt::PlainText); // a host name from the settings file
        label->setText(text);
        m_cancel = new QPushButton(tr("Cancel"), this);
        m_cancel->setObjectName(QStringLiteral("cmdCancel"));
        // A key pressed before the window came up must not cancel.
        m_cancel->setAutoDefault(false);
        connect(m_cancel, &QPushButton::clicked, this, [this] { reject(); });
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(m_cancel);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(label);
        layout->addLayout(buttons);
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }

    // Escape and the close box cancel too; the window itself stays until the wait ends.
    void reject() override
    {
        // The disabled button doubles as the mark that Cancel was already passed on, so a second
        // Escape does not call m_onCancel again.
        if (!m_cancel->isEnabled())
            return;
        m_cancel->setEnabled(false);
        m_onCancel();
    }

private:
    std::function<void()> m_onCancel;
    QPushButton* m_cancel;
};

ProgressWait::ProgressWait(QWidget* parent, const QString& text) : m_parent(parent), m_text(text) {}

ProgressWait::~ProgressWait() = default;

void ProgressWait::finish()
{
    // The first end wins: finish() after a Cancel that ended the wait leaves Cancelled in place.
    if (!m_end)
        m_end = WaitEnd::Finished;
    if (m_loop)
        m_loop->quit();
}

void ProgressWait::cancel()
{
    // With a handler m_end stays empty and the loop runs on, so finish() or the time limit has to
    // end the wait.
    if (m_onCancel) {
        m_onCancel();
        return;
    }
    if (!m_end)
        m_end = WaitEnd::Cancelled;
    if (m_loop)
        m_loop->quit();
}

void ProgressWait::runEvents(int ms, bool userInput)
{
    // quit() on a loop that has not started is lost, so an end already recorded must be caught
    // here. A negative `ms` passes and runs without the timer.
    if (m_end || ms == 0)
        return;
    QEventLoop loop;
    m_loop = &loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (ms > 0)
        limit.start(ms);
    loop.exec(userInput ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    m_loop = nullptr;
}

WaitEnd ProgressWait::wait(int timeoutMs)
{
    // One deadline spans both stages: of 10000 ms, the quiet stage uses up to 200 and the window
    // gets the rest.
    const QDeadlineTimer deadline =
        timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(timeoutMs);
    auto left = [&deadline] {
        return deadline.isForever() ? -1 : int(qMax<qint64>(0, deadline.remainingTime()));
    };
    // With a limit of 50 ms this runs for 50, left() is then 0 and no window comes up.
    runEvents(left() < 0 ? kQuietMs : qMin(left(), kQuietMs), false);
    if (!m_end && left() != 0) {
        // Modal: the Cancel button takes input, nothing else does.
        m_dialog = std::make_unique<ProgressDialog>(m_parent, m_text, [this] { cancel(); });
        m_dialog->show();
        runEvents(left(), true);
        m_dialog->hide();
        m_dialog.reset();
    }
    return m_end.value_or(WaitEnd::TimedOut);
}

} // namespace zugpost
