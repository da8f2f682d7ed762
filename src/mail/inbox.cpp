#include "mail/inbox.h"

#include "core/report_error.h"
#include "core/whole_file.h"
#include "files/file_commands.h"
#include "files/game_file.h"
#include "files/game_format.h"
#include "files/games_folder.h"
#include "files/inbox_state.h"
#include "files/received_text.h"
#include "mail/error_codes.h"
#include "mail/imap_request.h"
#include "mail/send_internet_mail.h"
#include "mail/smtp_request.h"
#include "notation/endings.h"
#include "settings/mail_commands.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <exception>

namespace zugpost {

namespace {

QString serverText(const QString& host, quint16 port)
{
    return (host.contains(u':') ? u'[' + host + u']' : host) + u':' + QString::number(port);
}

QString senderOf(const ReceivedText& received)
{
    return received.fromName.isEmpty() ? received.from : received.fromName;
}

// The text of a fetched message that holds its game, each part read as a message of its own:
// as in a saved mail, an unquoted game wins over a quoted one, then the one with the most
// half-moves. Empty when no part holds a game.
QByteArray gameMail(const ImapMessage& message)
{
    QByteArray best;
    std::optional<ReceivedGame> bestGame;
    for (const ImapPart& part : message.parts) {
        QByteArray mail = imapPartAsMail(message, part);
        const ReceivedText received = readReceivedText(mail);
        if (!received.game)
            continue;
        const ReceivedGame& game = *received.game;
        const bool wins =
            !bestGame || (bestGame->quoted && !game.quoted) ||
            (bestGame->quoted == game.quoted && game.halfMoves >= bestGame->halfMoves);
        if (wins) {
            best = std::move(mail);
            bestGame = game;
        }
    }
    return best;
}

// A piece of news for the notification.
struct News {
    QString from;
    QString title;
    QString lastMove;
};

// Files the games of one check, as File > Open reads them, and gathers what to tell.
class Filing {
public:
    // `history`: the whole mailbox is read (a first check, or one that numbers its messages
    // anew), so an older game of a line a saved game goes on with is its past, not news.
    Filing(Context& cx, bool history)
        : m_cx(cx), m_folder(gamesFolder(cx.shell)), m_history(history)
    {}

    void file(const QByteArray& mail);

    QHash<QString, NewMoveMark> marks;
    QList<News> news; // new moves and new games
    int warnings = 0; // games older than, or differing from, their saved copy, or damaged
    QStringList failures;

private:
    void fileGame(const QByteArray& mail, ReceivedText received);
    void keep(const QByteArray& mail, const GameRecord& record, const QString& from,
              GameSummary::Arrival kind);
    bool knownArrival(const GameRecord& record, QString* replaced) const;
    bool pastOfASavedGame(const GameRecord& record) const;
    void tell(GameSummary::Arrival kind, const GameRecord& record, const QString& from);

    Context& m_cx;
    QString m_folder;
    bool m_history;
    QDateTime m_now = QDateTime::currentDateTime();
    bool m_kept = false; // the message being filed is kept already, for another of its games
};

void Filing::tell(GameSummary::Arrival kind, const GameRecord& record, const QString& from)
{
    if (kind == GameSummary::Arrival::Warning)
        ++warnings;
    else
        news.append({from, record.title,
                     kind == GameSummary::Arrival::NewGame ? QString() : lastMoveText(record)});
}

// Whether a kept arrival of the same title already holds all of `record`'s half-moves (it is
// the same game again, or an older one); `replaced` gets the one that `record` goes on from.
bool Filing::knownArrival(const GameRecord& record, QString* replaced) const
{
    for (const ArrivalFile& file : arrivalFiles()) {
        const std::optional<ReceivedGameReading> kept = readArrival(file.path);
        if (!kept || fileSafeText(kept->record.title) != record.title)
            continue;
        if (compareHalfMoves(kept->record.moves, record.moves).goesOn)
            return true;
        if (compareHalfMoves(record.moves, kept->record.moves).goesOn)
            *replaced = file.path;
    }
    return false;
}

bool Filing::pastOfASavedGame(const GameRecord& record) const
{
    for (const SavedGame& saved : findSavedGames(m_folder, record.title))
        if (compareHalfMoves(saved.record.moves, record.moves).goesOn)
            return true;
    return false;
}

// Keeps the message until the user opens it, once a game.
void Filing::keep(const QByteArray& mail, const GameRecord& record, const QString& from,
                  GameSummary::Arrival kind)
{
    // A message that holds games of several titles is kept once; opening it asks for the game.
    if (m_kept) {
        tell(kind, record, from);
        return;
    }
    QString replaced;
    if (knownArrival(record, &replaced))
        return;
    m_kept = true;
    const QString failure = addArrival(mail);
    if (!failure.isEmpty()) {
        failures << QCoreApplication::translate(
                        "Mail", "The game \"%1\" from %2 could not be kept in \"%3\": %4")
                        .arg(record.title, from, arrivalsFolder(), failure);
        return;
    }
    if (!replaced.isEmpty())
        QFile::remove(replaced);
    tell(kind, record, from);
}

void Filing::file(const QByteArray& mail)
{
    ReceivedText received = readReceivedText(mail);
    m_kept = false;
    if (received.titles.size() < 2) {
        fileGame(mail, std::move(received));
        return;
    }
    // Games of different titles are different games.
    for (qsizetype i = 0; i < received.titles.size(); ++i)
        fileGame(mail, withTitle(received, i));
}

void Filing::fileGame(const QByteArray& mail, ReceivedText received)
{
    const ReceivedGameReading r = readReceivedGame(std::move(received), GameRecord());
    if (!r.reading.valid)
        return;
    GameRecord record = r.record;
    record.title = fileSafeText(record.title);
    const QString from = senderOf(r.received);
    // What is left of a damaged game is never written over a saved one.
    if (!r.reading.problems.isEmpty()) {
        keep(mail, record, from, GameSummary::Arrival::Warning);
        return;
    }
    const SavedCopyMatch match = matchSavedCopy(m_folder, record);
    if (!match.copy) {
        if (match.conflict.isEmpty())
            keep(mail, record, from, GameSummary::Arrival::NewGame);
        else if (!m_history || !pastOfASavedGame(record))
            keep(mail, record, from, GameSummary::Arrival::Warning);
        return;
    }
    const QString path = match.copy->path;
    // As Open takes it in: the arrival dated, the dates of the saved copy kept, a mate from an
    // older copy that wrote no result ended.
    dateTheArrival(record, r.received, &match.copy->record, m_cx.shell.now());
    settleRecordedGame(record);
    // The same game again: a move that arrives twice counts once. A resignation or a draw offer
    // or answer comes with the same half-moves, and is news.
    if (sameGame(record, match.copy->record))
        return;
    Game& game = m_cx.game;
    const bool open = !game.gamePath.isEmpty() && gameFileKey(game.gamePath) == gameFileKey(path);
    // The user is changing that very game: it is not written under him, but offered.
    if (open && game.gameModified) {
        keep(mail, record, from, GameSummary::Arrival::NewMove);
        return;
    }
    // What Open and Save would write: the sender's options, his address as the recipient. They
    // count as options from a file whenever the game is opened. A recipient that Open shows
    // first (one the game names besides the sender, or a refused address) is never written
    // unseen: the game waits among the arrivals, and opening it shows Mail Options with the
    // note before the first send.
    const SettledRecipient settled =
        settleRecipient(record.mailOptions.mailTo, game.mailSetup.userAddress, r.received);
    if (!settled.note.isEmpty()) {
        keep(mail, record, from, GameSummary::Arrival::NewMove);
        return;
    }
    record.mailOptions.mailTo = settled.recipient;
    const QString failure = writeWholeFile(path, gameFileText(record));
    if (!failure.isEmpty()) {
        failures
            << QCoreApplication::translate("Mail", "Cannot write \"%1\": %2").arg(path, failure);
        keep(mail, record, from, GameSummary::Arrival::NewMove);
        return;
    }
    if (open)
        loadGame(m_cx, path); // the board shows the move that came
    marks.insert(gameFileKey(path), {from, m_now});
    tell(GameSummary::Arrival::NewMove, record, from);
}

// The step and the server's answer (or the socket's reason), behind the failure's box.
QString checkDetail(const ImapOutcome& o)
{
    QString detail =
        QCoreApplication::translate("Mail", "The check failed at: %1").arg(imapStageName(o.stage));
    if (!o.detail.isEmpty())
        detail += QStringLiteral("\n") +
                  (o.fault == SmtpFault::Refused || o.fault == SmtpFault::Malformed
                       ? QCoreApplication::translate("Mail", "The server replied: ")
                       : QCoreApplication::translate("Mail", "Reason: ")) +
                  o.detail;
    return detail;
}

void tell(Context& cx, const MailCheck& check, const QString& text)
{
    if (check.byHand)
        cx.shell.messageBox(text, MsgIcon::Exclamation, MsgButtons::Ok);
    else
        cx.screen.statusMessage = QCoreApplication::translate("Mail", "Check Mail: ") + text;
}

void notifyNews(Context& cx, const QList<News>& news)
{
    if (news.isEmpty())
        return;
    const News& first = news.constFirst();
    QString summary;
    if (news.size() > 1)
        summary = QCoreApplication::translate("Mail", "%1 moves arrived").arg(news.size());
    else
        summary =
            (first.lastMove.isEmpty() ? QCoreApplication::translate("Mail", "New game from %1")
                                      : QCoreApplication::translate("Mail", "New move from %1"))
                .arg(first.from);
    QStringList lines;
    for (const News& n : news)
        lines << (n.lastMove.isEmpty() ? n.title : n.title + QStringLiteral(": ") + n.lastMove) +
                     (news.size() > 1 ? QStringLiteral(" (%1)").arg(n.from) : QString());
    cx.shell.notify(summary, lines.join(u'\n'));
}

} // namespace

std::unique_ptr<MailCheck> prepareMailCheck(Context& cx, bool byHand)
{
    const auto ready = [](const IncomingMailValues& in) {
        switch (in.method) {
        case IncomingMethod::None:
            return false;
        case IncomingMethod::Imap:
            return !in.server.trimmed().isEmpty() && !in.login.isEmpty();
        case IncomingMethod::Folder:
            return !in.folder.trimmed().isEmpty();
        }
        return false;
    };
    // Without an account a check could only fail: it is asked for first.
    if (!ready(cx.game.mailSetup.incoming)) {
        if (!byHand)
            return nullptr;
        cx.shell.messageBox(QCoreApplication::translate(
                                "Mail", "Choose where your mail comes in (an IMAP account, or a "
                                        "mail folder on this computer) before checking mail."),
                            MsgIcon::Information, MsgButtons::Ok);
        if (!editMailSetup(cx) || !ready(cx.game.mailSetup.incoming))
            return nullptr;
    }
    const IncomingMailValues& incoming = cx.game.mailSetup.incoming;

    auto check = std::make_unique<MailCheck>();
    check->byHand = byHand;
    check->method = incoming.method;
    bool damaged = false;
    const InboxState state = readInboxState(&damaged);
    if (damaged)
        cx.screen.statusMessage = QCoreApplication::translate(
            "Mail", "The inbox's record of what was read was damaged: this check looks "
                    "at every message again.");
    if (incoming.method == IncomingMethod::Folder) {
        check->folder = QFileInfo(incoming.folder.trimmed()).absoluteFilePath();
        check->account = QStringLiteral("folder:") + check->folder;
        check->where = check->folder;
        check->folderFirstLook = !state.folders.contains(check->account);
        check->folderRead = state.folders.value(check->account);
        return check;
    }

    ImapRequest& r = check->imap;
    r.security = incoming.security;
    // A malformed server field leaves the host empty, which the check refuses.
    if (const std::optional<ServerAddress> server =
            parseServerField(incoming.server, defaultImapPort(incoming.security))) {
        r.host = server->host;
        r.port = server->port;
    }
    r.login = incoming.login;
    r.marker = kGameFileStartMarker.toLatin1();
    r.cancel = &check->cancel;
    check->where = serverText(r.host, r.port);
    check->account = QStringLiteral("imap:%1@%2").arg(r.login, check->where.toLower());
    r.since = state.mailboxes.value(check->account);
    if (validateImapRequest(r) == 0) {
        const std::optional<QString> password =
            cx.shell.password(ServerKind::Imap, r.login, incoming.server);
        if (!password) {
            if (byHand)
                cx.shell.messageBox(
                    QCoreApplication::translate("Mail", "The mail was not checked: no password was "
                                                        "given for the login \"%1\".")
                        .arg(r.login),
                    MsgIcon::Exclamation, MsgButtons::Ok);
            return nullptr;
        }
        r.password = *password;
    }
    return check;
}

void runMailCheck(MailCheck& check, Delivery& delivery)
{
    if (check.method == IncomingMethod::Folder) {
        check.folderReading = readMailFolder(check.folder, check.folderRead, &check.cancel);
        return;
    }
    try {
        check.imapOutcome = delivery.fetchImap(check.imap);
    } catch (const std::exception& e) {
        check.unavailable = QString::fromLocal8Bit(e.what());
    }
}

void finishMailCheck(Context& cx, MailCheck& check)
{
    const bool folder = check.method == IncomingMethod::Folder;
    const ImapOutcome& o = check.imapOutcome;
    if (!check.unavailable.isEmpty()) {
        reportError(cx.shell, check.unavailable, LoggedProcedure::CheckMail);
        return;
    }
    if (!folder && o.loginRefused)
        cx.shell.forgetPassword(ServerKind::Imap, check.imap.login,
                                cx.game.mailSetup.incoming.server);
    if (folder ? check.folderReading.cancelled : o.cancelled) {
        tell(cx, check,
             QCoreApplication::translate("Mail",
                                         "The mail was not checked: checking was cancelled."));
        return;
    }
    if (folder && !check.folderReading.failure.isEmpty()) {
        tell(cx, check,
             QCoreApplication::translate("Mail", "The mail folder \"%1\" could not be read: %2.")
                 .arg(check.where, check.folderReading.failure));
        return;
    }
    if (!folder && o.code != 0) {
        const ServerFailure failure{o.code,         o.fault,         o.certificate,
                                    o.loginRefused, check.imap.host, check.imap.port};
        // A check by itself tells only in the status bar, unless the password went.
        if (check.byHand || o.loginRefused)
            tellFailure(cx, failure, checkDetail(o),
                        o.loginRefused ? QCoreApplication::translate(
                                             "Mail", "The password was forgotten: the next "
                                                     "check asks for it.")
                                       : QString());
        else
            cx.screen.statusMessage =
                QCoreApplication::translate("Mail", "Check Mail: ") + failureHeadline(failure);
        return;
    }

    const bool history =
        folder ? check.folderFirstLook : o.state.uidValidity != check.imap.since.uidValidity;
    Filing filing(cx, history);
    if (folder) {
        for (const FolderMessage& m : check.folderReading.messages)
            filing.file(m.bytes);
    } else {
        for (const ImapMessage& m : o.messages) {
            const QByteArray mail = gameMail(m);
            if (!mail.isEmpty())
                filing.file(mail);
        }
    }

    // Where the check stopped, and the moves not opened yet; marks of games gone are dropped.
    const QString stored = updateInboxState([&](InboxState& state) {
        if (folder) {
            state.folders.insert(check.account, check.folderReading.present);
        } else {
            ImapMailboxState& mailbox = state.mailboxes[check.account];
            // Another copy may have checked meanwhile: the later stop wins.
            if (mailbox.uidValidity == o.state.uidValidity)
                mailbox.lastUid = qMax(mailbox.lastUid, o.state.lastUid);
            else
                mailbox = o.state;
        }
        for (auto i = filing.marks.constBegin(); i != filing.marks.constEnd(); ++i)
            state.newMoves.insert(i.key(), i.value());
        for (auto i = state.newMoves.begin(); i != state.newMoves.end();)
            i = QFileInfo::exists(i.key()) ? std::next(i) : state.newMoves.erase(i);
    });
    if (!stored.isEmpty())
        filing.failures << QCoreApplication::translate(
                               "Mail", "What this check read could not be noted in \"%1\": "
                                       "%2. The next check looks at the same messages again.")
                               .arg(inboxStatePath(), stored);
    for (const QString& failure : filing.failures)
        reportError(cx.shell, failure, LoggedProcedure::CheckMail);

    if (filing.news.isEmpty() && filing.warnings == 0) {
        if (check.byHand) {
            QString& status = cx.screen.statusMessage;
            status += (status.isEmpty() ? QString() : QStringLiteral(" ")) +
                      QCoreApplication::translate("Mail", "No new moves.");
        }
        return;
    }
    notifyNews(cx, filing.news);
    showGames(cx);
}

void checkMail(Context& cx)
{
    const std::unique_ptr<MailCheck> check = prepareMailCheck(cx, true);
    if (!check)
        return;
    const QString text =
        check->method == IncomingMethod::Folder
            ? QCoreApplication::translate("Mail", "Reading the mail folder %1 ...")
                  .arg(check->where)
            : QCoreApplication::translate("Mail", "Checking mail at %1 ...").arg(check->where);
    Delivery& delivery = cx.shell.delivery(); // asked here: the shell is the window thread's
    cx.screen.busy = true;
    cx.shell.runInBackground([&] { runMailCheck(*check, delivery); }, text, check->cancel);
    cx.screen.busy = false;
    finishMailCheck(cx, *check);
}

} // namespace zugpost
