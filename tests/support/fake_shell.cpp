/*
 * Plays the user and the desktop for code under test, without opening a window. A scripted
 * question first leaves a line in `calls`, then takes its answer from the front of the queue the
 * test filled beforehand; `take` turns an empty queue into a test failure plus a fallback answer,
 * so the code still runs to its end. Afterwards the test compares `calls`, `messages()` and fields
 * such as `clipboard` with what it expects. Two calls do real work instead: `runInBackground` runs
 * the job it is given, and `runProgram` starts a process.
 */
#include "fake_shell.h"

#include <QProcess>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace zugpost::test {

namespace {

// An empty queue is given the fallback as its only entry, so both cases leave through the same
// front-and-pop. ADD_FAILURE marks the test as failed but does not stop it, which is why a usable
// value must still come back. T is deduced from the queue and from the fallback, so both must have
// exactly the same type: callers write std::optional<QString>() because a bare std::nullopt would
// not compile.
template <typename T> T take(std::deque<T>& queue, const QString& what, T fallback)
{
    if (queue.empty()) {
        ADD_FAILURE() << "unscripted " << what.toStdString();
        queue.push_back(std::move(fallback));
    }
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}

const char* iconName(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Information:
        return "Information";
    case MsgIcon::Exclamation:
        return "Exclamation";
    default:
        return "Question";
    }
}

} // namespace

QStringList FakeShell::messages() const
{
    return m_messages;
}

MsgAnswer FakeShell::messageBox(const QString& text, MsgIcon icon, MsgButtons buttons,
                                const QString& detail, const QString& extraButton)
{
    // Only the start of the text is compared, so the rest of the question may vary. This has to
    // stand before the recording below, or the question would turn up in `calls` and `messages()`.
    if (answerChessQuestions &&
        text.startsWith(QLatin1String("This move breaks the rules of chess:")))
        return *answerChessQuestions;
    // A plain warning is logged as "messageBox(Exclamation): text"; an extra button's caption
    // follows the icon name. All values go into a single arg() call, so a "%1" inside the text is
    // not mistaken for a placeholder.
    calls << (extraButton.isEmpty()
                  ? QStringLiteral("messageBox(%1): %2").arg(QLatin1String(iconName(icon)), text)
                  : QStringLiteral("messageBox(%1, %2): %3")
                        .arg(QLatin1String(iconName(icon)), extraButton, text));
    m_messages << text;
    details << detail;
    // With no extra answer queued the box is treated like one without the extra button: an OK box
    // returns Ok, another kind draws on `messageAnswers`.
    if (!extraButton.isEmpty() && !extraButtonAnswers.empty()) {
        const MsgAnswer answer = extraButtonAnswers.front();
        extraButtonAnswers.pop_front();
        return answer;
    }
    // An OK box needs no scripted answer, but it has been recorded by now, so a test can still
    // check that it appeared.
    if (buttons == MsgButtons::Ok)
        return MsgAnswer::Ok;
    return take(messageAnswers, QStringLiteral("message box: ") + text, MsgAnswer::Cancel);
}

std::optional<QString> FakeShell::openFileDialog(const FileDialogRequest& request)
{
    calls << QStringLiteral("openFileDialog(%1)").arg(request.filter);
    // Taken from the same queue as the save dialog's answers, so a test queues them in the order
    // in which the dialogs will open.
    return take(fileAnswers, QStringLiteral("open dialog"), std::optional<QString>());
}

std::optional<QString> FakeShell::saveFileDialog(const FileDialogRequest& request)
{
    calls << QStringLiteral("saveFileDialog(%1)").arg(request.proposedName);
    return take(fileAnswers, QStringLiteral("save dialog"), std::optional<QString>());
}

std::optional<QString> FakeShell::chooseGame(const QList<GameSummary>& games)
{
    calls << QStringLiteral("chooseGame");
    gamesListed = games;
    return take(gameChoices, QStringLiteral("games window"), std::optional<QString>());
}

std::optional<int> FakeShell::chooseItem(const QString& question, const QStringList& items)
{
    calls << QStringLiteral("chooseItem(%1: %2)").arg(question, items.join(QStringLiteral(", ")));
    return take(itemChoices, QStringLiteral("choice"), std::optional<int>());
}

std::optional<QString> FakeShell::askTitle(const QString& proposed)
{
    calls << QStringLiteral("askTitle(%1)").arg(proposed);
    return take(titleAnswers, QStringLiteral("title"), std::optional<QString>());
}

PieceKind FakeShell::askPromotion(Side side, int)
{
    // White is logged as 1 and Black as 0; the square is not logged. The return type has no
    // "cancelled" value, so the fallback has to be a real piece.
    calls << QStringLiteral("askPromotion(%1)").arg(side == Side::White ? 1 : 0);
    return take(promotionAnswers, QStringLiteral("promotion"), PieceKind::Queen);
}

NoteAnswer FakeShell::askNote(const QString& offered)
{
    calls << (offered.isEmpty() ? QStringLiteral("askNote")
                                : QStringLiteral("askNote(%1)").arg(offered));
    return take(noteAnswers, QStringLiteral("note"), NoteAnswer::closeBox());
}

std::optional<MailSetupValues> FakeShell::mailSetupDialog(const MailSetupValues&)
{
    calls << QStringLiteral("mailSetupDialog");
    return take(mailSetupAnswers, QStringLiteral("mail setup"), std::optional<MailSetupValues>());
}

std::optional<MailOptionsValues> FakeShell::mailOptionsDialog(const MailOptionsRequest& request)
{
    calls << (request.heading.isEmpty()
                  ? QStringLiteral("mailOptionsDialog")
                  : QStringLiteral("mailOptionsDialog(%1)").arg(request.heading));
    // The answer comes from a function, not a queue, so it can depend on the request. Without a
    // script the test fails and the dialog counts as cancelled.
    if (!mailOptionsScript) {
        ADD_FAILURE() << "unscripted mail options dialog";
        return std::nullopt;
    }
    const std::optional<MailOptionsValues> confirmed = mailOptionsScript(request);
    // An empty text from `problem` means the values are acceptable. Rejected values fail the test
    // but are still returned, so the caller carries on with them.
    if (confirmed && request.problem && !request.problem(*confirmed).isEmpty())
        ADD_FAILURE() << "Mail Options confirmed with a problem: "
                      << request.problem(*confirmed).toStdString();
    return confirmed;
}

namespace {

QString kindWord(ServerKind kind)
{
    return kind == ServerKind::Imap ? QStringLiteral("imap") : QStringLiteral("smtp");
}

} // namespace

std::optional<QString> FakeShell::password(ServerKind kind, const QString& login,
                                           const QString& server)
{
    calls << QStringLiteral("%1Password(%2@%3)").arg(kindWord(kind), login, server);
    return take(passwordAnswers, QStringLiteral("password"), std::optional<QString>());
}

void FakeShell::forgetPassword(ServerKind kind, const QString& login, const QString& server)
{
    // The first letter is raised to fit the middle of the name: "smtp" gives
    // "forgetSmtpPassword(login@server)".
    const QString word = kindWord(kind);
    calls << QStringLiteral("forget%1Password(%2@%3)")
                 .arg(word.at(0).toUpper() + word.mid(1), login, server);
}

// The work runs on the calling thread in both branches, so it has finished when this returns. Only
// the press on Cancel comes from a second thread, and only when `cancelAfterMs` is 0 or more.
void FakeShell::runInBackground(const std::function<void()>& work, const QString& text,
                                CancelFlag& cancel)
{
    calls << QStringLiteral("runInBackground(%1)").arg(text);
    if (cancelAfterMs < 0) {
        work();
        return;
    }
    // Lets the waiting thread stop early: with `cancelAfterMs` at 1000 and work that takes 20 ms,
    // it notices at its next 5 ms poll instead of sleeping out the second.
    std::atomic<bool> done{false};
    std::thread user([this, &cancel, &done] {
        const auto press =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(cancelAfterMs);
        while (!done && std::chrono::steady_clock::now() < press)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // The loop ends either because the work is done or because the time is up; only the second
        // case may set the flag.
        if (!done)
            cancel = true;
    });
    work();
    done = true;
    // The thread holds references to the local `done` and to the caller's `cancel`, so it must end
    // before this function returns.
    user.join();
}

void FakeShell::startDragTimer()
{
    calls << QStringLiteral("startDragTimer");
    dragTimerRunning = true;
}

void FakeShell::stopDragTimer()
{
    calls << QStringLiteral("stopDragTimer");
    dragTimerRunning = false;
}

bool FakeShell::setClipboardText(const QString& text)
{
    calls << QStringLiteral("setClipboardText");
    // A failing clipboard keeps its former text, though the attempt is still in `calls`.
    if (clipboardWorks)
        clipboard = text;
    return clipboardWorks;
}

QString FakeShell::clipboardText()
{
    calls << QStringLiteral("clipboardText");
    return clipboard;
}

ProgramRun FakeShell::runProgram(const QString& program, const QStringList& arguments, int waitMs)
{
    calls << QStringLiteral("runProgram(%1)").arg(program);
    ProgramRun run;
    QProcess process;
    process.start(program, arguments);
    // Waits up to three seconds for the start itself; a program that cannot be started returns
    // here with `started` still false and the reason in `error`.
    if (!process.waitForStarted(3000)) {
        run.error = process.errorString();
        return run;
    }
    run.started = true;
    // False when the program outlasts `waitMs`; the exit code then means nothing, and the QProcess
    // destructor kills the program on return.
    run.finished = process.waitForFinished(waitMs);
    run.exitCode = process.exitCode();
    return run;
}

bool FakeShell::startProgram(const QString& commandLine, QString* error)
{
    calls << QStringLiteral("startProgram(%1)").arg(commandLine);
    // Nothing is launched in either case. A refused command is found in `calls` but not in
    // `startedPrograms`, and `error` may be null.
    if (!startProgramWorks) {
        if (error)
            *error = QStringLiteral("The program could not be started.");
        return false;
    }
    startedPrograms << commandLine;
    return true;
}

void FakeShell::showHelpContents(const QString& helpFile)
{
    calls << QStringLiteral("showHelpContents(%1)").arg(helpFile);
}

void FakeShell::showAbout()
{
    calls << QStringLiteral("showAbout");
}

void FakeShell::notify(const QString& summary, const QString& body)
{
    calls << QStringLiteral("notify(%1: %2)").arg(summary, body);
}

std::optional<TimeControl> FakeShell::timeControlDialog(const TimeControl& initial)
{
    // The kind is logged as its enum number, so reordering the enum changes the text tests compare
    // with.
    calls << QStringLiteral("timeControlDialog(%1)").arg(int(initial.kind));
    return take(timeControlAnswers, QStringLiteral("time control dialog"),
                std::optional<TimeControl>());
}

// Leaves no line in `calls`, so code may ask for the time as often as it likes without upsetting
// an expected list.
QDateTime FakeShell::now()
{
    return clock;
}

} // namespace zugpost::test
