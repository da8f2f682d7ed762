#pragma once

#include "core/delivery.h"
#include "core/game_record.h"
#include "core/mail_values.h"
#include "core/piece.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <optional>

namespace zugpost {

enum class MsgIcon { Information, Exclamation, Question };
// YesNoDefaultNo: a question whose Yes does something the user may regret; Return answers No.
// SaveAsOverwriteCancel: a file would be written over; Return answers Save As.
enum class MsgButtons { Ok, YesNo, YesNoDefaultNo, YesNoCancel, SaveAsOverwriteCancel };
// Extra: the box's extra button, which leads to where the problem can be put right.
enum class MsgAnswer { Ok, Yes, No, Cancel, SaveAs, Overwrite, Extra };

// What the note dialog gives: a note to send, Cancel Mail (or Escape), or its close box.
struct NoteAnswer {
    enum class Choice { Send, CancelMail, CloseBox };
    Choice choice = Choice::CloseBox;
    QString note; // the text typed, with CR LF line breaks, for Send

    static NoteAnswer send(const QString& note) { return {Choice::Send, note}; }
    static NoteAnswer cancelMail() { return {Choice::CancelMail, QString()}; }
    static NoteAnswer closeBox() { return {Choice::CloseBox, QString()}; }
    bool operator==(const NoteAnswer& o) const { return choice == o.choice && note == o.note; }
};

// Raised on the window thread when the user cancels work that runs off it; the work polls it.
using CancelFlag = std::atomic<bool>;

// A file dialog: filter in the form "Zugpost (*.zgp)|*.zgp|All (*.*)|*.*".
struct FileDialogRequest {
    QString filter;
    QString defaultExtension; // added to a name typed without one
    QString proposedName;
    // Where a save dialog opens; an open dialog opens where the last one was left, at first here.
    QString folder;
};

// How a program run with runProgram went.
struct ProgramRun {
    bool started = false;  // false: it could not be started (not installed, say)
    bool finished = false; // it ended within the wait; otherwise it goes on by itself
    int exitCode = 0;
    QString error; // why it did not start
};

// What the Mail Options dialog opens with.
struct MailOptionsRequest {
    MailOptionsValues initial;
    QString heading; // a sentence at the dialog's top, why it opens; empty for none
    // What came with a received game about its recipient, under the field; empty for none.
    QString recipientNote;
    // Make Default: stores the dialog's current choices while it stays open.
    std::function<void(const MailOptionsValues&)> makeDefault;
    // What stands in the way of OK, as a sentence saying what to fix; empty text for nothing.
    std::function<QString(const MailOptionsValues&)> problem;
};

// One game of the games folder, or one that arrived by mail, as the Games window lists it.
struct GameSummary {
    QString path;
    QString title;
    QString opponent; // the recipient
    int halfMoves = 0;
    bool yourMove = false;
    QDateTime lastChange;

    // What arrived by mail: a move written into the saved game, a game no saved game goes on
    // from, or one that changed no file because it is older than or differs from its saved
    // copy, or is damaged.
    enum class Arrival { None, NewMove, NewGame, Warning };
    Arrival arrival = Arrival::None;
    QString from;     // who sent it: the name, else the address
    QString lastMove; // "23... Qxd4"
    QString warning;  // why an arrival changed no file

    QString result; // "1-0", "0-1", "1/2-1/2" for a finished game, else empty
    // The whole days each side has used, where the dates of its moves are known.
    std::optional<int> yourDays;
    std::optional<int> theirDays;
    QDateTime lastMoveMade; // invalid where unknown
    // Under a time control, while the move is the user's: the days left, below 0 when over.
    std::optional<int> daysLeft;
    QDate deadline;
};

// Everything the procedures need from the desktop and the operating system. The window
// program uses the Qt implementation; tests use a scripted fake that records every call.
class Shell {
public:
    virtual ~Shell() = default;

    // A modal message box titled "Zugpost"; a `detail` text is offered behind a button, and an
    // `extraButton` caption adds a button that answers Extra.
    virtual MsgAnswer messageBox(const QString& text, MsgIcon icon, MsgButtons buttons,
                                 const QString& detail = QString(),
                                 const QString& extraButton = QString()) = 0;

    // File dialogs; no value when cancelled or failed.
    virtual std::optional<QString> openFileDialog(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFileDialog(const FileDialogRequest& request) = 0;

    // The Games window: the path of the game chosen, or none.
    virtual std::optional<QString> chooseGame(const QList<GameSummary>& games) = 0;

    // Lets the user pick one of `items` (e.g. the games of a PGN file); none when cancelled.
    virtual std::optional<int> chooseItem(const QString& question, const QStringList& items) = 0;

    // Asks for a title for an untitled game, proposing one; none when cancelled.
    virtual std::optional<QString> askTitle(const QString& proposed) = 0;

    // The promotion dialog for a pawn of `side` standing on `square`, its new square; it is left
    // only by choosing, so it always gives a queen, rook, bishop or knight.
    virtual PieceKind askPromotion(Side side, int square) = 0;

    // The note dialog, its field holding `offered` (the note of a send that did not go out).
    virtual NoteAnswer askNote(const QString& offered) = 0;

    // The Mail Setup dialog: the confirmed values, or none when cancelled.
    virtual std::optional<MailSetupValues> mailSetupDialog(const MailSetupValues& initial) = 0;

    // The Mail Options dialog; its OK closes it only when the request sees no problem. The
    // confirmed values, or none when cancelled.
    virtual std::optional<MailOptionsValues>
    mailOptionsDialog(const MailOptionsRequest& request) = 0;

    // The Time Control dialog: the control chosen, or none when cancelled.
    virtual std::optional<TimeControl> timeControlDialog(const TimeControl& initial) = 0;

    // Mail delivery: the module the program loads, or the linked code in tests.
    virtual Delivery& delivery() = 0;

    // The password for `login` at the SMTP or IMAP `server`: from the desktop keyring, or asked
    // once per run.
    virtual std::optional<QString> password(ServerKind kind, const QString& login,
                                            const QString& server) = 0;
    // The server refused that password: it is dropped, and the next send or check asks again.
    virtual void forgetPassword(ServerKind kind, const QString& login, const QString& server)
    {
        Q_UNUSED(kind);
        Q_UNUSED(login);
        Q_UNUSED(server);
    }

    // Runs `work` off the window thread; returns when it has ended. Meanwhile a small window
    // shows `text` with a Cancel button, which raises `cancel`, and nothing else takes input.
    virtual void runInBackground(const std::function<void()>& work, const QString& text,
                                 CancelFlag& cancel) = 0;

    virtual void startDragTimer() = 0;
    virtual void stopDragTimer() = 0;

    virtual bool setClipboardText(const QString& text) = 0;
    virtual QString clipboardText() = 0;
    // Runs `program` with `arguments`, each passed as it is (no shell), and waits up to
    // `waitMs` for it to end while the window repaints; a program still running then goes on.
    virtual ProgramRun runProgram(const QString& program, const QStringList& arguments,
                                  int waitMs) = 0;
    // Starts a program from a command line without waiting for it; false with a reason on failure.
    virtual bool startProgram(const QString& commandLine, QString* error) = 0;

    virtual void showHelpContents(const QString& helpFile) = 0;
    virtual void showAbout() = 0;

    // Says that a move arrived, as a desktop notification, when the user is away from the main
    // window (it is not the active window); nothing where no notification service runs.
    virtual void notify(const QString& summary, const QString& body) = 0;

    // The current time in the user's time zone, which is where the day of a date falls.
    virtual QDateTime now() = 0;
    QDate today() { return now().date(); }
};

} // namespace zugpost
