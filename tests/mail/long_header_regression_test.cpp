// Found by fuzzing the message builder: a long sender name full of quotes or backslashes,
// doubled by quoting, made a From line longer than the 998 characters a server must accept.
#include "mail/smtp_message.h"
#include "mail/smtp_request.h"

#include <QList>
#include <gtest/gtest.h>

using namespace zugpost;

namespace {

// Everything but the sender's name and address is fixed, so a case that passes both decides by
// them alone whether the request is valid.
SmtpRequest request(const QString& name, const QString& address)
{
    SmtpRequest r;
    r.host = QStringLiteral("mail.example.org");
    r.senderName = name;
    r.senderAddress = address;
    r.recipient = QStringLiteral("joerg@example.net");
    r.subject = QStringLiteral("Zugpost: Club game");
    r.body = QStringLiteral("Your move.\r\n");
    r.date = QDateTime(QDate(2026, 12, 23), QTime(14, 5, 9), Qt::OffsetFromUTC, 3600);
    r.messageId = QStringLiteral("1@example.org");
    return r;
}

// The longest address SMTP allows, 254 characters, or one longer by `extra`.
QString longAddress(int extra = 0)
{
    // 64 + 1 + 63 + 1 + 63 + 1 + 61 = 254. With `extra` 1 the last label has 62 characters, still
    // within the 63 a label may have, so only the total is too long.
    return QString(64, u'a') + "@" + QString(63, u'b') + "." + QString(63, u'c') + "." +
           QString(61 + extra, u'd');
}

// Undoes the folding: continuation lines, which start with a space, are joined to the From line
// until the next header. The result is empty if there is no From line.
QByteArray fromHeader(const QByteArray& message)
{
    QByteArray from;
    for (const QByteArray& line : message.split('\n')) {
        if (line.startsWith("From: "))
            from = line;
        else if (!from.isEmpty() && line.startsWith(' '))
            from += line;
        else if (!from.isEmpty())
            break;
    }
    return from.replace('\r', "");
}

TEST(LongHeader, EveryHeaderLineStaysWithin998Characters)
{
    // Doubled by quoting, 500 backslashes alone take 1000 characters, and 450 quotes take 900,
    // which with the 254 of the address makes 1154. The 900 plain letters reach the same sum
    // without doubling, so none of the three fits on one line as a quoted string.
    const QString address = longAddress();
    const struct {
        const char* what;
        QString name;
        bool quoted; // still sent as a quoted string
    } rows[] = {
        {"ordinary name", QStringLiteral("Anna \"the Rook\" Berg"), true},
        {"500 backslashes", QString(500, u'\\'), false},
        {"450 quotes", QString(450, u'"'), false},
        {"900 plain letters", QString(900, u'x'), false},
    };
    for (const auto& row : rows) {
        const SmtpRequest r = request(row.name, address);
        ASSERT_EQ(validateSmtpRequest(r), 0) << row.what;
        const QByteArray message = buildSmtpMessage(r);
        for (const QByteArray& line : message.split('\n'))
            EXPECT_LE(line.size(), 999) << row.what; // with its CR
        const QByteArray from = fromHeader(message);
        EXPECT_EQ(from.startsWith("From: \""), row.quoted)
            << row.what << ": " << from.left(60).data();
        // However the name is sent, the address must come through whole and last.
        EXPECT_TRUE(from.endsWith(" <" + address.toLatin1() + '>')) << row.what;
    }
}

// One character decides: 254 pass and 255 are refused, with 211 for the sender and 212 for the
// recipient.
TEST(LongHeader, AddressesBeyondWhatSmtpAllowsAreRefusedBeforeConnecting)
{
    const QString longest = longAddress();
    const QString tooLong = longAddress(1);
    EXPECT_EQ(validateSmtpRequest(request(QString(), longest)), 0);
    EXPECT_EQ(validateSmtpRequest(request(QString(), tooLong)), 211);
    // Starts from a sender that is just short enough, so the refusal can only come from the
    // recipient.
    SmtpRequest r = request(QString(), longest);
    r.recipient = tooLong;
    EXPECT_EQ(validateSmtpRequest(r), 212);
}

} // namespace
