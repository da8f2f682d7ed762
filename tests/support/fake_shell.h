#pragma once

#include "core/shell.h"
#include "delivery/direct_delivery.h"

#include <QStringList>
#include <QTimeZone>
#include <deque>
#include <functional>

namespace zugpost::test {

// A scripted shell: records every call in order and answers from queues. A call that finds
// its queue empty fails the running test.
class FakeShell : public Shell {
public:
    QStringList calls;

    std::deque<MsgAnswer> messageAnswers;
    // Answers for boxes with an extra button; when none is queued, such an OK box gives OK.
    std::deque<MsgAnswer> extraButtonAnswers;
    // Tests of the movement rules play moves chess refuses: when set, its question ("This move
    // breaks the rules of chess: ...") gets this answer, and is neither queued nor recorded.
    std::optional<MsgAnswer> answerChessQuestions;
    std::deque<std::optional<QString>> fileAnswers; // open and save dialogs alike
    std::deque<PieceKind> promotionAnswers;
    std::deque<NoteAnswer> noteAnswers;
    std::deque<std::optional<MailSetupValues>> mailSetupAnswers;
    // Plays the Mail Options dialog. Values it confirms must pass the request's check, as the
    // dialog's OK lets nothing else through.
    std::function<std::optional<MailOptionsValues>(const MailOptionsRequest&)> mailOptionsScript;
    std::deque<std::optional<QString>> passwordAnswers;
    std::deque<std::optional<TimeControl>> timeControlAnswers;
    std::deque<std::optional<QString>> titleAnswers;
    std::deque<std::optional<int>> itemChoices;
    std::deque<std::optional<QString>> gameChoices; // the Games window
    QList<GameSummary> gamesListed;

    // What now() gives; a test moves it on, and picks the user's time zone with it.
    QDateTime clock = QDateTime(QDate(2026, 12, 23), QTime(12, 0), QTimeZone::utc());
    bool dragTimerRunning = false;
    QString clipboard;
    bool clipboardWorks = true;
    bool startProgramWorks = true;
    QStringList startedPrograms;
    // Presses the progress window's Cancel this long after background work began; -1: never.
    int cancelAfterMs = -1;

    // The texts of the message boxes shown, in order, and their detail texts.
    QStringList messages() const;
    QStringList details;

    MsgAnswer messageBox(const QString& text, MsgIcon icon, MsgButtons buttons,
                         const QString& detail = QString(),
                         const QString& extraButton = QString()) override;
    std::optional<QString> openFileDialog(const FileDialogRequest& request) override;
    std::optional<QString> saveFileDialog(const FileDialogRequest& request) override;
    std::optional<QString> chooseGame(const QList<GameSummary>& games) override;
    std::optional<int> chooseItem(const QString& question, const QStringList& items) override;
    std::optional<QString> askTitle(const QString& proposed) override;
    PieceKind askPromotion(Side side, int square) override;
    NoteAnswer askNote(const QString& offered) override;
    std::optional<MailSetupValues> mailSetupDialog(const MailSetupValues& initial) override;
    std::optional<MailOptionsValues> mailOptionsDialog(const MailOptionsRequest& request) override;
    std::optional<TimeControl> timeControlDialog(const TimeControl& initial) override;
    // The linked delivery, to the test's own servers on loopback; not recorded among the calls.
    Delivery& delivery() override { return m_delivery; }
    // Recorded as "smtpPassword(login@server)" or "imapPassword(...)".
    std::optional<QString> password(ServerKind kind, const QString& login,
                                    const QString& server) override;
    void forgetPassword(ServerKind kind, const QString& login, const QString& server) override;
    void runInBackground(const std::function<void()>& work, const QString& text,
                         CancelFlag& cancel) override;
    void startDragTimer() override;
    void stopDragTimer() override;
    bool setClipboardText(const QString& text) override;
    QString clipboardText() override;
    // Really runs the program (tests put a stub first on PATH) and records its name.
    ProgramRun runProgram(const QString& program, const QStringList& arguments,
                          int waitMs) override;
    bool startProgram(const QString& commandLine, QString* error) override;
    void showHelpContents(const QString& helpFile) override;
    void showAbout() override;
    // Recorded as "notify(summary: body)".
    void notify(const QString& summary, const QString& body) override;
    QDateTime now() override;

private:
    QStringList m_messages;
    DirectDelivery m_delivery;
};

} // namespace zugpost::test
