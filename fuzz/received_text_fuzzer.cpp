// Reading any file as received mail: it must never crash, hang or leak; whatever game it
// chooses reads as a game with the half-moves it claims, each title it lists once, and a plain
// game file comes back as it is. A message in which a game is found is one that the quick look of
// an mbox reads. The game the input reads as is also written as a game file and sent as our own
// mail, with an older copy quoted below it: both must give that very block back.
#include "check.h"
#include "files/game_format.h"
#include "files/mail_reader.h"
#include "files/received_text.h"
#include "mail/smtp_message.h"
#include "mail/smtp_request.h"

using namespace zugpost;

namespace {

int halfMovesPlayed(const GameRecord& g)
{
    int count = 0;
    for (int i = 1; i <= g.upperBound(); ++i)
        count += 1 + (g.moves[i].half[1].fromSquare != -1);
    return count;
}

void checkChoice(const QByteArray& input, const ReceivedText& r)
{
    // A list of titles offers each title once, each with a game of that title.
    FUZZ_CHECK(r.titles.isEmpty() || (r.titles.size() > 1 && r.game));
    QStringList titles;
    for (const ReceivedTitle& t : r.titles) {
        GameRecord g;
        FUZZ_CHECK(readGameFile(t.game.block, g).valid && g.title == t.title);
        FUZZ_CHECK(halfMovesPlayed(g) == t.game.halfMoves && !titles.contains(t.title));
        titles << t.title;
    }
    if (!r.game)
        return;
    GameRecord g;
    FUZZ_CHECK(readGameFile(r.game->block, g).valid);
    FUZZ_CHECK(halfMovesPlayed(g) == r.game->halfMoves);
    if (!r.isMail && !r.holdsMore)
        FUZZ_CHECK(r.game->block == input);
}

QString quotedByReply(const QString& text)
{
    QString out;
    for (const QString& line : text.split(QStringLiteral("\r\n")))
        out += QStringLiteral("> ") + line + QStringLiteral("\r\n");
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const ReceivedText received = readReceivedText(input);
    checkChoice(input, received);
    if (received.game && looksLikeMessage(input) && !looksLikeMbox(input))
        FUZZ_CHECK(mayContainWord(input, kGameFileStartMarker.section(u' ', 0, 0).toLatin1()));

    GameRecord record;
    if (!readGameFile(input, record).valid)
        return 0;
    record.title = fileSafeText(record.title);
    const QString& title = record.title;
    const QByteArray file = gameFileText(record);
    const int halfMoves = halfMovesPlayed(record);

    const ReceivedText plain = readReceivedText(file);
    checkChoice(file, plain);
    FUZZ_CHECK(plain.game && !plain.isMail && !plain.holdsMore && !plain.game->quoted);
    FUZZ_CHECK(plain.game->block == file && plain.game->halfMoves == halfMoves);

    SmtpRequest request;
    request.senderName = title;
    request.senderAddress = QStringLiteral("anna@example.org");
    request.recipient = QStringLiteral("peter@example.net");
    request.subject = title;
    request.date = QDateTime(QDate(2026, 12, 23), QTime(14, 5, 9), Qt::OffsetFromUTC, 3600);
    request.messageId = QStringLiteral("20261223140509.1@example.org");
    const QString text = QString::fromUtf8(file);
    request.body = QStringLiteral("My move:\r\n\r\n") + text +
                   QStringLiteral("\r\nOn 22 Dec 2026 you wrote:\r\n") + quotedByReply(text);
    const QByteArray message = buildSmtpMessage(request);
    const ReceivedText mail = readReceivedText(message);
    checkChoice(message, mail);
    FUZZ_CHECK(mail.isMail && mail.holdsMore && mail.game && !mail.game->quoted);
    FUZZ_CHECK(mail.game->block == file && mail.game->halfMoves == halfMoves);
    // The header encoder takes every U+FEFF for a byte-order mark and drops it.
    const QString headerText = QString(title).remove(QChar(0xFEFF));
    FUZZ_CHECK(mail.from == request.senderAddress && mail.fromName == headerText.simplified());
    FUZZ_CHECK(mail.recipients == QStringList{request.recipient});
    FUZZ_CHECK(mail.subject == headerText.trimmed());
    return 0;
}
