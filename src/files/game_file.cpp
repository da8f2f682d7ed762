#include "files/game_file.h"

#include "core/report_error.h"
#include "core/text_rules.h"
#include "core/whole_file.h"
#include "files/games_folder.h"
#include "files/inbox_state.h"
#include "files/mail_reader.h"
#include "files/received_text.h"
#include "notation/endings.h"
#include "notation/replay.h"
#include "rules/chess.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace zugpost {

namespace {

QString captionFor(const QString& path)
{
    return QStringLiteral("Zugpost (") + QFileInfo(path).fileName() + u')';
}

// A program named in a file from elsewhere is never started without the user's consent. A
// damaged options line was not taken at all, so it asks for nothing.
void askLaunchConsent(Context& cx, const GameFileReading& reading)
{
    MailOptionsValues& options = cx.game.record.mailOptions;
    if (reading.mailOptionsRead && options.launchAfterSend) {
        const MsgAnswer answer = cx.shell.messageBox(
            QCoreApplication::translate(
                "Files", "This game asks to start the following program after mail is "
                         "sent:\n\n%1\n\nMay that program be started after mail "
                         "is sent?")
                .arg(options.launchApp),
            MsgIcon::Question, MsgButtons::YesNo);
        if (answer != MsgAnswer::Yes)
            options.launchAfterSend = false;
    }
}

// A game of the list the player chooses from: its title, opponent, half-moves and date, as far
// as they are known. The opponent is the sender, or for a mail of our own, the recipient.
QString describe(const ReceivedTitle& t, const QString& ownAddress)
{
    QString opponent;
    if (!t.message.from.isEmpty() && t.message.from.compare(ownAddress, Qt::CaseInsensitive) != 0) {
        opponent = t.message.fromName.isEmpty() ? t.message.from : t.message.fromName;
    } else {
        GameRecord record;
        readGameFile(t.game.block, record);
        opponent = record.mailOptions.mailTo;
    }
    QStringList parts{
        t.title.trimmed().isEmpty() ? QCoreApplication::translate("Files", "(untitled)") : t.title};
    if (!opponent.trimmed().isEmpty())
        parts << withoutControls(opponent).trimmed();
    parts << (t.game.halfMoves == 1
                  ? QCoreApplication::translate("Files", "1 half-move")
                  : QCoreApplication::translate("Files", "%1 half-moves").arg(t.game.halfMoves));
    if (t.message.date.isValid())
        parts << QLocale().toString(t.message.date.toLocalTime().date(), QLocale::ShortFormat);
    return parts.join(QStringLiteral(", "));
}

// Games of different titles are different games: the player picks one. False when cancelled.
bool chooseTitle(Context& cx, ReceivedText& received)
{
    if (received.titles.size() < 2)
        return true;
    QStringList items;
    for (const ReceivedTitle& t : received.titles)
        items << describe(t, cx.game.mailSetup.userAddress.trimmed());
    cx.screen.busy = false;
    const std::optional<int> chosen = cx.shell.chooseItem(
        QCoreApplication::translate("Files",
                                    "The file holds %1 different games. Which one do you want?")
            .arg(received.titles.size()),
        items);
    if (!chosen || *chosen < 0 || *chosen >= received.titles.size())
        return false;
    cx.screen.busy = true;
    received = withTitle(received, *chosen);
    return true;
}

// Opens the game found in what was read from the file `path` (empty for pasted text), whose
// bytes `stamp` describes.
OpenOutcome openGameFrom(Context& cx, ReceivedText received, const QString& path,
                         const FileStamp& stamp)
{
    if (!chooseTitle(cx, received)) {
        cx.screen.busy = false;
        return OpenOutcome::Declined;
    }
    // An item the file lacks keeps the current game's value.
    ReceivedGameReading r = readReceivedGame(std::move(received), cx.game.record);
    GameRecord& read = r.record;
    const GameFileReading& reading = r.reading;
    if (!reading.valid) {
        cx.screen.busy = false;
        cx.shell.messageBox(QCoreApplication::translate("Files", "Data file is not valid."),
                            MsgIcon::Exclamation, MsgButtons::Ok);
        return OpenOutcome::Failed;
    }

    // A plain game file is the game's home; a mail or a letter never is, since Save would write
    // the game over the message. A game received that goes on from a saved copy lives there.
    const bool arrived = path.isEmpty() || r.received.holdsMore;
    QString home = arrived ? QString() : path;
    FileStamp homeStamp = home.isEmpty() ? FileStamp() : stamp;
    std::optional<SavedGame> copy;
    if (home.isEmpty() && reading.problems.isEmpty()) {
        GameRecord titled = read;
        titled.title = fileSafeText(read.title);
        const SavedCopyMatch saved = matchSavedCopy(gamesFolder(cx.shell), titled);
        if (saved.copy) {
            copy = saved.copy;
            home = saved.copy->path;
            homeStamp = stampOf(readPlainFile(home, kMaxGameFileSize).bytes, home);
        } else if (!saved.conflict.isEmpty() &&
                   cx.shell.messageBox(saved.conflict + u' ' +
                                           QCoreApplication::translate("Files", "Open it anyway?"),
                                       MsgIcon::Question,
                                       MsgButtons::YesNoDefaultNo) != MsgAnswer::Yes) {
            cx.screen.busy = false;
            return OpenOutcome::Declined;
        }
    }

    if (arrived)
        dateTheArrival(read, r.received, copy ? &copy->record : nullptr, cx.shell.now());
    const bool newerThanHome = copy && !sameGame(read, copy->record);

    Game& g = cx.game;
    g.record = read;
    replayGame(cx);
    forgetLaterEndings(g.record);
    // A mate in a game from an older copy, which wrote no result, ends it all the same.
    settleByPosition(g.record, chessPositionOf(g));
    g.gameModified = newerThanHome;
    cx.screen.busy = false;
    // Options that could not be read are asked for before the next mail goes out; those that
    // were read come from the sender and are shown before their file or program is used.
    g.mailOptionsSet = reading.mailOptionsRead;
    g.mailOptionsFromFile = reading.mailOptionsRead;
    // A mail of ours (a copy sent to ourselves) names no opponent.
    const bool fromOpponent =
        r.received.isMail &&
        r.received.from.compare(g.mailSetup.userAddress.trimmed(), Qt::CaseInsensitive) != 0;
    g.opponentName = fromOpponent ? fileSafeText(r.received.fromName).trimmed() : QString();
    const SettledRecipient settled =
        settleRecipient(g.record.mailOptions.mailTo, g.mailSetup.userAddress, r.received);
    g.record.mailOptions.mailTo = settled.recipient;
    g.recipientNote = settled.note;
    if (settled.askOptions)
        g.mailOptionsSet = false;

    // What is left of a damaged file is kept apart from it: Save would otherwise write the
    // shortened game over the only copy of the rest, so only Save As can store it.
    if (!reading.problems.isEmpty() || g.record.moves != read.moves)
        home.clear();
    g.gamePath = home;
    g.fileStamp = homeStamp;
    cx.screen.caption = home.isEmpty() ? QStringLiteral("Zugpost") : captionFor(home);
    // A game from a mail has no home yet: its Save works as Save As.
    cx.screen.menuSaveEnabled = !home.isEmpty() || r.received.isMail;
    if (!reading.problems.isEmpty()) {
        const QString name = path.isEmpty()
                                 ? QCoreApplication::translate("Files", "The pasted text")
                                 : u'"' + QFileInfo(path).fileName() + u'"';
        QString description = QCoreApplication::translate("Files", "%1 is damaged. %2")
                                  .arg(name, reading.problems.constFirst());
        if (reading.problems.size() > 1)
            description += u' ' + QCoreApplication::translate("Files", "(and %1 more problems)")
                                      .arg(reading.problems.size() - 1);
        reportError(cx.shell, description, LoggedProcedure::Load);
    }
    for (const QString& refusal : settled.refusals)
        cx.shell.messageBox(refusal, MsgIcon::Exclamation, MsgButtons::Ok);
    askLaunchConsent(cx, reading);
    return OpenOutcome::Opened;
}

} // namespace

bool saveGame(Context& cx, const QString& path)
{
    cx.screen.busy = true;
    const QByteArray bytes = gameFileText(cx.game.record);

    const QString failure = writeWholeFile(path, bytes);
    if (!failure.isEmpty()) {
        cx.screen.busy = false;
        // The file itself may be writable: the new copy is made beside it first.
        const QString description =
            folderRefusesNewFiles(path)
                ? QCoreApplication::translate("Files",
                                              "Cannot write \"%1\": the folder \"%2\" does not "
                                              "allow new files, and a save writes the new copy "
                                              "of the game beside the old one before it "
                                              "replaces it. Use Save As to save the game in "
                                              "another folder")
                      .arg(path, QFileInfo(path).absolutePath())
                : QCoreApplication::translate("Files", "Cannot write \"%1\": %2")
                      .arg(path, failure);
        reportError(cx.shell, description, LoggedProcedure::Save);
        return false;
    }

    // The title as the file holds it.
    cx.game.record.title = fileSafeText(cx.game.record.title);
    cx.game.gamePath = path;
    cx.game.fileStamp = stampOf(bytes, path);
    cx.screen.caption = captionFor(path);
    cx.screen.menuSaveEnabled = true;
    cx.game.gameModified = false;
    cx.screen.busy = false;
    return true;
}

OpenOutcome loadGame(Context& cx, const QString& path)
{
    cx.screen.busy = true;
    ReceivedText received;
    FileStamp stamp; // of a plain game file, which alone is the game's home
    // A mail folder may be larger than any game file. It is read piece by piece behind the
    // progress window, so that it costs little memory however large it is.
    const QFileInfo info(path);
    QFile folder(path);
    if (info.isFile() && info.size() > kMaxGameFileSize && folder.open(QIODevice::ReadOnly) &&
        looksLikeMbox(folder.peek(4096))) {
        CancelFlag cancel{false};
        cx.shell.runInBackground(
            [&] { received = readReceivedMailFolder(folder, &cancel); },
            QCoreApplication::translate("Files", "Reading the mail folder \"%1\" ...")
                .arg(info.fileName()),
            cancel);
        if (received.cancelled) {
            cx.screen.busy = false;
            return OpenOutcome::Declined;
        }
    } else {
        QByteArray bytes;
        const QString failure = readWholeFile(
            path, kMaxGameFileSize, QCoreApplication::translate("Files", "a game file"), bytes);
        if (!failure.isEmpty()) {
            cx.screen.busy = false;
            reportError(
                cx.shell,
                QCoreApplication::translate("Files", "Cannot read \"%1\": %2").arg(path, failure),
                LoggedProcedure::Load);
            return OpenOutcome::Failed;
        }
        received = readReceivedText(bytes);
        // Only a plain game file is the game's home; the hash of a large mail would cost.
        if (!received.holdsMore)
            stamp = stampOf(bytes, path);
    }
    const OpenOutcome outcome = openGameFrom(cx, std::move(received), path, stamp);
    if (outcome == OpenOutcome::Opened)
        clearNewMoveMark(path);
    return outcome;
}

void openGameText(Context& cx, const QByteArray& text)
{
    cx.screen.busy = true;
    openGameFrom(cx, readReceivedText(text), QString(), FileStamp());
}

} // namespace zugpost
