#include "files/game_file.h"

#include "core/mail_address.h"
#include "core/report_error.h"
#include "core/text_rules.h"
#include "core/whole_file.h"
#include "files/game_format.h"
#include "files/games_folder.h"
#include "files/received_text.h"
#include "notation/replay.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace zugpost {

namespace {

QString captionFor(const QString& path)
{
    return QStringLiteral("Zugpost (") + QFileInfo(path).fileName() + u')';
}

// Compares the opened record with a saved copy of the same title, half-move by half-move.
// Empty text when the opened game goes on from the copy (or equals it); otherwise why not.
QString comparedWithSavedCopy(const QVector<MoveRow>& opened, const QVector<MoveRow>& saved)
{
    const auto halfMoves = [](const QVector<MoveRow>& moves) {
        QVector<const HalfMove*> list;
        for (int i = 1; i < moves.size(); ++i)
            for (const HalfMove& h : moves[i].half)
                if (h.fromSquare != -1)
                    list << &h;
        return list;
    };
    const QVector<const HalfMove*> ours = halfMoves(saved);
    const QVector<const HalfMove*> theirs = halfMoves(opened);
    for (int i = 0; i < ours.size() && i < theirs.size(); ++i) {
        const HalfMove& a = *ours[i];
        const HalfMove& b = *theirs[i];
        if (a.fromSquare != b.fromSquare || a.toSquare != b.toSquare || a.piece != b.piece ||
            (a.promotion && b.promotion && a.promotion != b.promotion))
            return QStringLiteral("This game differs from your saved copy from move %1 on.")
                .arg(i / 2 + 1);
    }
    if (theirs.size() < ours.size())
        return QStringLiteral("This game is older than your saved copy: %1 half-moves against %2.")
            .arg(theirs.size())
            .arg(ours.size());
    return QString();
}

// Settles whom the reply goes to, and returns the messages about refused addresses. A game
// received by mail answers its sender (Reply-To, else From) when it names the user or nobody;
// without a sender the recipient is left for the user to give. When it names someone else,
// the sender takes its place and Mail Options shows both before the first send, as it shows a
// recipient or sender that was refused: the reply never goes, unseen, where the game says.
QStringList settleRecipient(Game& game, const ReceivedText& received)
{
    QStringList refused; // what Mail Options says beside the recipient
    QStringList refusals;
    const QString afterRefusal =
        QStringLiteral(" Mail Send shows the mail options before anything is sent.");
    QString named = game.record.mailOptions.mailTo.trimmed();
    if (!named.isEmpty() && !isMailbox(named)) {
        refused << addressRefusal(QStringLiteral("The game's recipient"), named) +
                       QStringLiteral(" It was left out.");
        refusals << refused.last() + afterRefusal;
        named.clear();
    }
    QString sender;
    if (received.isMail) {
        const bool byReplyTo = !received.replyTo.isEmpty();
        const QString field =
            byReplyTo ? QStringLiteral("The Reply-To address") : QStringLiteral("The From address");
        const QString given =
            byReplyTo ? received.replyTo.join(QStringLiteral(", ")) : received.from;
        const QString refusal = given.isEmpty() ? QString()
                                : received.replyTo.size() > 1
                                    ? QStringLiteral("%1 \"%2\" names more than one address.")
                                          .arg(field, shownAddress(given))
                                    : addressRefusal(field, given);
        if (refusal.isEmpty()) {
            sender = given;
        } else {
            refused << refusal + QStringLiteral(" The reply does not go there.");
            refusals << refused.last() + afterRefusal;
        }
    }

    QString& recipient = game.record.mailOptions.mailTo;
    const QString own = game.mailSetup.userAddress.trimmed();
    const auto same = [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) == 0;
    };
    game.recipientNote = refused.join(u'\n');
    if (!named.isEmpty() && !same(named, own)) {
        recipient = named;
        if (!sender.isEmpty() && !same(sender, named) && !same(sender, own)) {
            recipient = sender;
            game.recipientNote =
                QStringLiteral("The game names %1; the mail came from %2").arg(named, sender);
        }
    } else if (!sender.isEmpty() && !same(sender, own)) {
        recipient = sender;
    } else {
        // The game names the user, or nobody, and no sender can be answered: the user gives
        // the recipient, which Mail Send asks for first. A game file that names nobody keeps
        // its options.
        recipient.clear();
        if (received.isMail || !named.isEmpty())
            game.mailOptionsSet = false;
    }
    return refusals;
}

// A program named in a file from elsewhere is never started without the user's consent. A
// damaged options line was not taken at all, so it asks for nothing.
void askLaunchConsent(Context& cx, const GameFileReading& reading)
{
    MailOptionsValues& options = cx.game.record.mailOptions;
    if (reading.mailOptionsRead && options.launchAfterSend) {
        const MsgAnswer answer = cx.shell.messageBox(
            QStringLiteral("This game asks to start the following program after mail is "
                           "sent:\n\n%1\n\nMay that program be started after mail is sent?")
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
    QStringList parts{t.title.trimmed().isEmpty() ? QStringLiteral("(untitled)") : t.title};
    if (!opponent.trimmed().isEmpty())
        parts << withoutControls(opponent).trimmed();
    parts << (t.game.halfMoves == 1 ? QStringLiteral("1 half-move")
                                    : QStringLiteral("%1 half-moves").arg(t.game.halfMoves));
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
        QStringLiteral("The file holds %1 different games. Which one do you want?")
            .arg(received.titles.size()),
        items);
    if (!chosen || *chosen < 0 || *chosen >= received.titles.size())
        return false;
    cx.screen.busy = true;
    const ReceivedTitle& t = received.titles.at(*chosen);
    received.game = t.game;
    received.from = t.message.from;
    received.fromName = t.message.fromName;
    received.recipients = t.message.recipients;
    received.replyTo = t.message.replyTo;
    received.subject = t.message.subject;
    return true;
}

// Opens the game found in `bytes`, read from the file `path` (empty for pasted text).
void openGameFrom(Context& cx, const QByteArray& bytes, const QString& path)
{
    ReceivedText received = readReceivedText(bytes);
    if (!chooseTitle(cx, received))
        return;
    // An item the file lacks keeps the current game's value.
    GameRecord read = cx.game.record;
    const GameFileReading reading =
        received.game ? readGameFile(received.game->block, read) : GameFileReading();
    if (!reading.valid) {
        cx.screen.busy = false;
        cx.shell.messageBox(QStringLiteral("Data file is not valid."), MsgIcon::Exclamation,
                            MsgButtons::Ok);
        return;
    }

    // A plain game file is the game's home; a mail or a letter never is, since Save would write
    // the game over the message. A game received that goes on from a saved copy lives there.
    QString home = path.isEmpty() || received.holdsMore ? QString() : path;
    FileStamp homeStamp = home.isEmpty() ? FileStamp() : stampOf(bytes, home);
    bool newerThanHome = false;
    if (home.isEmpty() && reading.problems.isEmpty()) {
        if (const std::optional<SavedGame> saved =
                findSavedGame(gamesFolder(cx.shell), fileSafeText(read.title))) {
            const QString conflict = comparedWithSavedCopy(read.moves, saved->record.moves);
            if (conflict.isEmpty()) {
                home = saved->path;
                homeStamp = stampOf(readPlainFile(home, kMaxGameFileSize).bytes, home);
                newerThanHome = read.moves != saved->record.moves;
            } else if (cx.shell.messageBox(conflict + QStringLiteral(" Open it anyway?"),
                                           MsgIcon::Question,
                                           MsgButtons::YesNoDefaultNo) != MsgAnswer::Yes) {
                cx.screen.busy = false;
                return;
            }
        }
    }

    Game& g = cx.game;
    g.record = read;
    replayGame(cx);
    g.gameModified = newerThanHome;
    cx.screen.busy = false;
    // Options that could not be read are asked for before the next mail goes out; those that
    // were read come from the sender and are shown before their file or program is used.
    g.mailOptionsSet = reading.mailOptionsRead;
    g.mailOptionsFromFile = reading.mailOptionsRead;
    // A mail of ours (a copy sent to ourselves) names no opponent.
    const bool fromOpponent =
        received.isMail &&
        received.from.compare(g.mailSetup.userAddress.trimmed(), Qt::CaseInsensitive) != 0;
    g.opponentName = fromOpponent ? fileSafeText(received.fromName).trimmed() : QString();
    const QStringList refusals = settleRecipient(g, received);

    // What is left of a damaged file is kept apart from it: Save would otherwise write the
    // shortened game over the only copy of the rest, so only Save As can store it.
    if (!reading.problems.isEmpty() || g.record.moves != read.moves)
        home.clear();
    g.gamePath = home;
    g.fileStamp = homeStamp;
    cx.screen.caption = home.isEmpty() ? QStringLiteral("Zugpost") : captionFor(home);
    // A game from a mail has no home yet: its Save works as Save As.
    cx.screen.menuSaveEnabled = !home.isEmpty() || received.isMail;
    if (!reading.problems.isEmpty()) {
        const QString name = path.isEmpty() ? QStringLiteral("The pasted text")
                                            : u'"' + QFileInfo(path).fileName() + u'"';
        QString description =
            QStringLiteral("%1 is damaged. %2").arg(name, reading.problems.constFirst());
        if (reading.problems.size() > 1)
            description +=
                QStringLiteral(" (and %1 more problems)").arg(reading.problems.size() - 1);
        reportError(cx.shell, description, LoggedProcedure::Load);
    }
    for (const QString& refusal : refusals)
        cx.shell.messageBox(refusal, MsgIcon::Exclamation, MsgButtons::Ok);
    askLaunchConsent(cx, reading);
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
                ? QStringLiteral("Cannot write \"%1\": the folder \"%2\" does not allow new "
                                 "files, and a save writes the new copy of the game beside the "
                                 "old one before it replaces it. Use Save As to save the game "
                                 "in another folder")
                      .arg(path, QFileInfo(path).absolutePath())
                : QStringLiteral("Cannot write \"%1\": %2").arg(path, failure);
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

void loadGame(Context& cx, const QString& path)
{
    cx.screen.busy = true;
    QByteArray bytes;
    const QString failure =
        readWholeFile(path, kMaxGameFileSize, QStringLiteral("a game file"), bytes);
    if (!failure.isEmpty()) {
        cx.screen.busy = false;
        reportError(cx.shell, QStringLiteral("Cannot read \"%1\": %2").arg(path, failure),
                    LoggedProcedure::Load);
        return;
    }
    openGameFrom(cx, bytes, path);
}

void openGameText(Context& cx, const QByteArray& text)
{
    cx.screen.busy = true;
    openGameFrom(cx, text, QString());
}

} // namespace zugpost
