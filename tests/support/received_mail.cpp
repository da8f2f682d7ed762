/*
 * Produces the two sides of a mail game for the tests: Peter's message, as bare text or as a whole
 * mail, and Anna's saved copy. Each side is played through the real board code in a context of its
 * own, so the calling test's game and shell stay untouched. `checkMailByHand` then runs the mail
 * check on the test's own context.
 */
#include "received_mail.h"

#include "board_fixture.h"
#include "files/game_file.h"
#include "files/game_format.h"
#include "mail/compose.h"
#include "mail/inbox.h"
#include "mail/smtp_message.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

namespace zugpost::test {

QString messageFromPeter(const QString& moves, const QString& title, const QString& replyTo)
{
    Game peter;
    Screen peterScreen;
    FakeShell peterShell;
    Interaction peterInteraction;
    Context p{peter, peterInteraction, peterScreen, peterShell};
    setUpBoard(p);
    playMoves(p, moves);
    peter.mailSetup.userAddress = replyTo;
    peter.record.mailOptions.mailTo = "anna@example.org";
    peter.record.mailOptions.includeData = true;
    peterInteraction.noteText = "Your move, Anna.";
    peter.record.title = title;
    return composeMessage(p);
}

QByteArray mailFromPeter(const QString& moves, const QString& title, const QString& replyTo,
                         const QString& replyToHeader)
{
    SmtpRequest r;
    r.senderAddress = "peter@example.net";
    r.senderName = "Peter M\u00fcller";
    r.recipient = "anna@example.org";
    r.subject = title;
    r.body = messageFromPeter(moves, title, replyTo);
    r.date = QDateTime(QDate(2026, 12, 23), QTime(12, 0));
    // A new id on each call, so two mails with the same game still count as different messages.
    r.messageId = QUuid::createUuid().toString(QUuid::WithoutBraces) + "@example.net";
    const QByteArray message = buildSmtpMessage(r);
    if (replyToHeader.isEmpty())
        return message;
    // The search finds the line break before "Subject:", and adding 2 steps over it: a match at 40
    // gives 42, where the new header line goes in. This needs another header ahead of Subject.
    const qsizetype subject = message.indexOf("\r\nSubject:") + 2;
    return message.left(subject) + "Reply-To: " + replyToHeader.toUtf8() + "\r\n" +
           message.mid(subject);
}

void saveCopy(const QString& path, const QString& moves, const QString& title)
{
    Game mine;
    Screen mineScreen;
    FakeShell mineShell;
    Interaction mineInteraction;
    Context m{mine, mineInteraction, mineScreen, mineShell};
    setUpBoard(m);
    playMoves(m, moves);
    mine.record.title = title;
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_TRUE(saveGame(m, path));
}

int halfMovesIn(const QString& path)
{
    GameRecord record;
    readGameFile(readFile(path), record);
    return record.halfMoveCount();
}

QStringList checkMailByHand(Context& cx, FakeShell& shell)
{
    shell.calls.clear();
    // Replaces whatever was queued with a single "closed" answer, so a second Games window in the
    // same check fails the test.
    shell.gameChoices = {std::nullopt};
    cx.screen.statusMessage.clear();
    checkMail(cx);
    // If the window never opened, the answer is still queued and would silently close a later one.
    shell.gameChoices.clear();
    return shell.calls;
}

} // namespace zugpost::test
