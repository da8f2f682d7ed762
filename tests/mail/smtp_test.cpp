/*
 * Tests the pure parts of mail sending: error numbers and their texts, checks on a request,
 * parsing of server fields and replies, and the bytes of the finished message. No test here opens
 * a connection. Many tests walk a table of rows, and those that need a request start from a fresh
 * sampleRequest and change a field or a few. decodeEncodedWords, fieldLines and unfolded undo
 * encoding and folding, so that output can be compared with the text that went in. The one
 * process-wide state touched is the default locale, which the date test sets back to C at its end.
 */
#include "delivery/server_connection.h"
#include "delivery/smtp_session.h"
#include "mail/error_codes.h"
#include "mail/smtp_message.h"
#include "mail/smtp_request.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>
#include <functional>
#include <gtest/gtest.h>

using namespace zugpost;

namespace {

// One number with the exact text expected for it. The numbers are qint16, as in the calls under
// test, so 11000 fits and 32767 is the highest possible.
struct CodeText {
    qint16 code;
    const char* text;
};

// The texts are compared character by character, so a change of spelling, punctuation or spacing
// on one side alone fails the test. The gaps between the numbers matter too: 2 and 1005 are used
// below as unknown codes, so a row for either would contradict those checks.
const CodeText kErrorTexts[] = {
    {0, "No error."},
    {4, "System level interrupt interrupted socket operation."},
    {9, "Generic error for invalid format (bad format)."},
    {13, "Generic error for access violation."},
    {14, "Generic error for fault."},
    {22, "Generic error for invalid format, entry, etc."},
    {24, "Generic file error."},
    {25, "The IP address provided is not valid or the host specified by the IP address does not "
         "exist."},
    {38, "Invalid socket or not connected to remote."},
    {48, "The specified address is already in use."},
    {49, "The specified address is not available."},
    {50, "The connected network is not available."},
    {51, "The connected network is not reachable."},
    {52, "The connected network connection has been reset."},
    {53, "The current connection has been aborted by the network or intermediate services."},
    {54, "The current socket connection has been reset."},
    {57, "The current socket has not been connected."},
    {58, "The connection has been shutdown."},
    {60, "The current connection has timed-out."},
    {61, "The requested connection has been refused by the remote host."},
    {63, "Specified host name is too long."},
    {64, "Remote host is currently unavailable."},
    {65, "Remote host is currently unreachable."},
    {91, "Remote system is not ready."},
    {92, "Current socket version is not supported by the application."},
    {93, "Socket API is not initialized."},
    {101, "Socket has been disconnected."},
    {110, "A restart marker has been received from the remote host."},
    {120, "FTP service will be ready later."},
    {125, "FTP data connection is already open."},
    {150, "FTP file status is OK."},
    {200, "FTP command is OK."},
    {202, "FTP command is not implemented."},
    {210, "No mail connection is available."},
    {211, "Originating e-mail address is invalid."},
    {212, "Destination e-mail address is invalid."},
    {213, "Domain name provided to SMTP is invalid."},
    {214, "Cannot send e-mail data."},
    {215, "Cannot end the transmission of e-mail."},
    {216, "Unable to end the e-mail session."},
    {217, "CC address(es) are invalid."},
    {220, "FTP service is ready for new user."},
    {221, "POP statistics unavailable."},
    {222, "POP e-mail list is unavailable."},
    {223, "Invalid POP account user name."},
    {224, "Invalid POP account user password."},
    {225, "Unable to logoff of POP server."},
    {226, "Unable to delete mail."},
    {227, "Unable to get mail."},
    {228, "Unable to undelete mail."},
    {229, "Unable to retrieve UIDL information."},
    {230, "Unable to log into FTP server."},
    {250, "Requested file action OK, completed."},
    {257, "Path created."},
    {331, "Invalid FTP password."},
    {332, "Invalid FTP account."},
    {350, "File aciton pending further information."},
    {400, "Service disconnected."},
    {411, "No such newsgroup."},
    {412, "No newsgroup selected for operation."},
    {420, "No article has been selected."},
    {421, "No next article available in selected group."},
    {422, "No previous article available in selected group."},
    {423, "No such article available in selected group."},
    {425, "Cannot open data connection."},
    {426, "Connection closed; transfer aborted."},
    {430, "No such article available in selected group."},
    {435, "Article not wanted, do not send to server."},
    {436, "Transfer failed, try again later."},
    {437, "Article rejected, do no resend."},
    {440, "Posting of articles not allowed."},
    {441, "Posting of the article failed."},
    {450, "Requested file action not taken."},
    {451, "Local error in processing."},
    {452, "Insufficient storage space in system."},
    {500, "Syntax error, command unrecognized."},
    {501, "Syntax error in arguments."},
    {502, "Access is restricted or denied."},
    {503, "Program fault, operation not performed."},
    {504, "FTP command not implemented."},
    {530, "Not logged into remote host."},
    {532, "Need account on remote host to store files."},
    {550, "Requested action not taken."},
    {551, "Page type unknown."},
    {552, "Exceeded storage allocation."},
    {553, "File name not allowed."},
    {926, "Local file is invalid."},
    {927, "Local file is invalid."},
    {1001, "Host not found."},
    {1002, "Not authorized, host not found."},
    {1003, "Non-recoverable error."},
    {1004, "No data available for request."},
    {1010, "Query requires an output file."},
    {1011, "Unable to execute application."},
    {1012, "Unable to send data."},
    {1013, "Unable to connect to remote."},
    {1100, "Invalid or unsupported attachment."},
    {11000, "Requested operation already being executed.  Retry the request or continue."},
};

// Builds a request that validateSmtpRequest accepts, as the "valid" row shows; login, password and
// security keep their defaults. The header test compares whole messages with these values, so
// changing one here means changing the expected bytes there.
SmtpRequest sampleRequest()
{
    SmtpRequest r;
    r.host = QStringLiteral("mail.example.org");
    r.heloDomain = QStringLiteral("player.example.org");
    r.senderAddress = QStringLiteral("ann@example.org");
    r.senderName = QStringLiteral("Ann Player");
    r.recipient = QStringLiteral("bob@example.net");
    r.subject = QStringLiteral("Game 1");
    r.body = QStringLiteral("Your move.\r\n");
    // A zone with a fixed offset of 3600 seconds gives "+0100" in the Date field whatever the zone
    // of the machine. The fixed time and message ID likewise make the built message the same on
    // each run.
    r.date = QDateTime(QDate(2026, 12, 23), QTime(14, 5, 9), QTimeZone(3600));
    r.messageId = QStringLiteral("1234@example.org");
    return r;
}

// The text of RFC 2047 encoded words, joined.
QString decodeEncodedWords(const QByteArray& header)
{
    static const QRegularExpression word(QStringLiteral("=\\?utf-8\\?B\\?([^?]*)\\?="));
    QByteArray bytes;
    auto matches = word.globalMatch(QString::fromLatin1(header));
    while (matches.hasNext())
        bytes += QByteArray::fromBase64(matches.next().captured(1).toLatin1());
    return QString::fromUtf8(bytes);
}

} // namespace

TEST(ErrorCodeText, GivesTheTextOfEveryCode)
{
    for (const CodeText& row : kErrorTexts)
        EXPECT_EQ(errorCodeText(row.code), QString::fromUtf8(row.text)) << row.code;
    // Two pairs of numbers share a text, so a number cannot be found again from its text.
    EXPECT_EQ(errorCodeText(430), errorCodeText(423));
    EXPECT_EQ(errorCodeText(927), errorCodeText(926));
    EXPECT_TRUE(errorCodeText(11000).contains(QStringLiteral("executed.  Retry")));
    // Besides two gaps in the table, a negative number and the largest qint16 must reach the
    // fallback text too.
    for (qint16 unknown : {qint16(2), qint16(-1), qint16(1005), qint16(32767)})
        EXPECT_EQ(errorCodeText(unknown), "Unknown error code.") << unknown;
}

// The number stays in the message even when its text is unknown, and a minus sign is kept, so -7
// reads "-7 - Unknown error code."
TEST(ErrorCodeText, MessageIsDigitsDashText)
{
    EXPECT_EQ(errorCodeMessage(1001), "1001 - Host not found.");
    EXPECT_EQ(errorCodeMessage(212), "212 - Destination e-mail address is invalid.");
    EXPECT_EQ(errorCodeMessage(2), "2 - Unknown error code.");
    EXPECT_EQ(errorCodeMessage(-7), "-7 - Unknown error code.");
}

TEST(SmtpErrorCode, EachStageAndFaultHasItsNumber)
{
    using S = SmtpStage;
    using F = SmtpFault;
    // The stage decides most refusals: the same reply 554 gives 210 at the greeting, 214 at the
    // data command and 215 at the end of the data. A timeout gives 60 at the stages listed before
    // Quit. The reply number itself matters in one pair of rows: a refused sender is 211 with
    // reply 553, but 530 when the server answers 530, which asks for a login.
    const struct {
        S stage;
        F fault;
        // The server's reply code in rows where it refused, and 0 in the rows with other faults.
        int reply;
        qint16 code;
    } rows[] = {
        {S::Lookup, F::HostNotFound, 0, 1001},
        {S::Connect, F::ConnectionRefused, 0, 61},
        {S::Connect, F::TimedOut, 0, 60},
        {S::Connect, F::NetworkUnreachable, 0, 51},
        {S::Connect, F::HostUnreachable, 0, 65},
        {S::Connect, F::ConnectionReset, 0, 54},
        {S::Connect, F::OtherSocketError, 0, 1013},
        {S::Tls, F::TlsFailed, 0, 1013},
        {S::Greeting, F::Refused, 554, 210},
        {S::Greeting, F::ConnectionClosed, 0, 210},
        {S::Greeting, F::TimedOut, 0, 60},
        {S::Ehlo, F::Refused, 550, 213},
        {S::Ehlo, F::Malformed, 0, 213},
        {S::StartTls, F::TlsUnavailable, 0, 1013},
        {S::StartTls, F::Refused, 454, 1013},
        {S::Auth, F::Refused, 535, 530},
        {S::Auth, F::TlsUnavailable, 0, 530},
        {S::Mail, F::Refused, 553, 211},
        {S::Mail, F::Refused, 530, 530},
        {S::Mail, F::ConnectionClosed, 0, 210},
        {S::Rcpt, F::Refused, 550, 212},
        {S::Rcpt, F::TimedOut, 0, 60},
        {S::Data, F::Refused, 554, 214},
        {S::EndOfData, F::Refused, 554, 215},
        {S::EndOfData, F::TimedOut, 0, 60},
        {S::Rcpt, F::Cancelled, 0, 60},
        // The server has the message after its 250 at the end of the data.
        {S::Quit, F::Refused, 554, 0},
        {S::Quit, F::TimedOut, 0, 0},
        {S::Quit, F::ConnectionReset, 0, 0},
        {S::Quit, F::Cancelled, 0, 0},
        {S::Quit, F::ConnectionClosed, 0, 0},
    };
    // The stage, fault and reply are printed as numbers on a failure, since the rows carry no name
    // of their own.
    for (const auto& row : rows)
        EXPECT_EQ(smtpErrorCode(row.stage, row.fault, row.reply), row.code)
            << int(row.stage) << " " << int(row.fault) << " " << row.reply;
}

// SMTP commands and header fields end at a line break, so a CR or LF inside a value could start a
// command or header of its own: a sender ending in "\r\nRCPT TO:<x@y>" would add a recipient. A
// ">" would close the brackets round the address early and let parameters follow. The code names
// the field at fault: 1001 for the server, 211 for the sender's address or name, 212 for the
// recipient, 213 for the domain, 214 for the subject and 530 for login or password. An empty
// subject or domain is allowed.
TEST(SmtpRequest, ValidatorRefusesTextThatCouldChangeTheDialogue)
{
    using Edit = std::function<void(SmtpRequest&)>;
    const struct {
        const char* what;
        // Changes the valid sample in place; the first row changes nothing and so proves that the
        // sample itself passes.
        Edit edit;
        qint16 code;
    } rows[] = {
        {"valid", [](SmtpRequest&) {}, 0},
        {"non-ASCII name and subject, empty domain",
         [](SmtpRequest& r) {
             r.senderName = QStringLiteral("Zo\u00eb");
             r.subject = QStringLiteral("\u00c9checs");
             r.heloDomain.clear();
         },
         0},
        {"empty subject", [](SmtpRequest& r) { r.subject.clear(); }, 0},
        {"empty server", [](SmtpRequest& r) { r.host.clear(); }, 1001},
        {"server with line break", [](SmtpRequest& r) { r.host += "\r\nx"; }, 1001},
        {"empty sender", [](SmtpRequest& r) { r.senderAddress.clear(); }, 211},
        {"sender with CR LF", [](SmtpRequest& r) { r.senderAddress += "\r\nRCPT TO:<x@y>"; }, 211},
        {"sender closing the brackets",
         [](SmtpRequest& r) { r.senderAddress = QStringLiteral("a@b>SIZE=1"); }, 211},
        {"sender with a blank", [](SmtpRequest& r) { r.senderAddress = "a b@c"; }, 211},
        {"non-ASCII sender", [](SmtpRequest& r) { r.senderAddress = QStringLiteral("zo\u00eb@x"); },
         211},
        {"name with LF", [](SmtpRequest& r) { r.senderName += "\nBcc: x@y"; }, 211},
        {"name with U+2028", [](SmtpRequest& r) { r.senderName += QChar(0x2028); }, 211},
        {"empty recipient", [](SmtpRequest& r) { r.recipient.clear(); }, 212},
        {"recipient with CR", [](SmtpRequest& r) { r.recipient += "\rDATA"; }, 212},
        {"recipient with DEL", [](SmtpRequest& r) { r.recipient += QChar(0x7f); }, 212},
        {"two recipients in one",
         [](SmtpRequest& r) { r.recipient = "sender@example.org,other@example.net"; }, 212},
        {"sender with a quote", [](SmtpRequest& r) { r.senderAddress = "a'b@example.org"; }, 211},
        {"domain with LF", [](SmtpRequest& r) { r.heloDomain += "\nMAIL FROM:<x@y>"; }, 213},
        {"domain with a blank", [](SmtpRequest& r) { r.heloDomain = "a b"; }, 213},
        {"subject with CR LF", [](SmtpRequest& r) { r.subject += "\r\nBcc: x@y"; }, 214},
        {"subject with a tab", [](SmtpRequest& r) { r.subject += "\t"; }, 214},
        {"subject with NEL", [](SmtpRequest& r) { r.subject += QChar(0x85); }, 214},
        {"login with LF", [](SmtpRequest& r) { r.login = "me\nQUIT"; }, 530},
        {"password with NUL",
         [](SmtpRequest& r) {
             // The password goes with a login, as it would in use. The "b" after the NUL shows
             // that the check must look at the whole string and not stop at the NUL as C string
             // functions do. AUTH PLAIN separates its parts with NUL, so one inside a password
             // would shift them.
             r.login = "me";
             r.password = QStringLiteral("a") + QChar(0) + "b";
         },
         530},
    };
    for (const auto& row : rows) {
        // Each row gets a new sample, so the edits of earlier rows cannot add up and hide which
        // field was refused.
        SmtpRequest r = sampleRequest();
        row.edit(r);
        EXPECT_EQ(validateSmtpRequest(r), row.code) << row.what;
    }
}

// Without a port the security mode chooses it: 25 for None, 587 for StartTls and 465 for Tls; a
// port in the field wins over that. An IPv6 address needs brackets to carry a port, and loses them
// in the result. Without brackets "2001:db8::1" is all host, and its last ":1" is not taken for
// port 1.
TEST(SmtpRequest, ServerFieldTakesAPortAndDefaultsBySecurity)
{
    const struct {
        const char* field;
        SmtpSecurity security;
        // Empty where the field must be refused: port 0, a port above 65535, one that is missing
        // or no number after the colon, and brackets left open or followed by other text. An empty
        // field is not refused here; it gives an empty host, which validateSmtpRequest turns down
        // with 1001.
        std::optional<std::pair<const char*, quint16>> expected;
    } rows[] = {
        {"mail.example.org", SmtpSecurity::None, {{"mail.example.org", 25}}},
        {"mail.example.org", SmtpSecurity::StartTls, {{"mail.example.org", 587}}},
        {" mail.example.org ", SmtpSecurity::Tls, {{"mail.example.org", 465}}},
        {"mail.example.org:2525", SmtpSecurity::Tls, {{"mail.example.org", 2525}}},
        {"192.0.2.1:26", SmtpSecurity::None, {{"192.0.2.1", 26}}},
        {"[2001:db8::1]:2526", SmtpSecurity::None, {{"2001:db8::1", 2526}}},
        {"[2001:db8::1]", SmtpSecurity::StartTls, {{"2001:db8::1", 587}}},
        {"2001:db8::1", SmtpSecurity::None, {{"2001:db8::1", 25}}},
        {"", SmtpSecurity::None, {{"", 25}}},
        {"mail:0", SmtpSecurity::None, std::nullopt},
        {"mail:65536", SmtpSecurity::None, std::nullopt},
        {"mail:smtp", SmtpSecurity::None, std::nullopt},
        {"mail:", SmtpSecurity::None, std::nullopt},
        {"[2001:db8::1", SmtpSecurity::None, std::nullopt},
        {"[2001:db8::1]x", SmtpSecurity::None, std::nullopt},
    };
    for (const auto& row : rows) {
        const auto parsed = parseServerField(QString::fromUtf8(row.field), row.security);
        // This has to be an ASSERT: the lines below read row.expected through ->, which is
        // undefined when it is empty, so the test must stop if only the parser returned a value.
        ASSERT_EQ(parsed.has_value(), row.expected.has_value()) << row.field;
        if (parsed) {
            EXPECT_EQ(parsed->host, QString::fromUtf8(row.expected->first)) << row.field;
            EXPECT_EQ(parsed->port, row.expected->second) << row.field;
        }
    }
}

TEST(SmtpReply, LinesAreParsedOrRefused)
{
    // A reply line is three digits, then nothing, a blank or a hyphen; the hyphen means that more
    // lines of the same reply follow. So "354" alone is valid with empty text, while "2500 OK" and
    // "250_OK" fail at the fourth character. Three digits are not enough by themselves, as 650 and
    // 160 are refused.
    const struct {
        const char* line;
        int code; // 0: not a reply line
        bool more;
        const char* text;
    } rows[] = {
        {"250 OK", 250, false, "OK"},
        {"250-SIZE 1000", 250, true, "SIZE 1000"},
        {"354", 354, false, ""},
        {"535 5.7.8 Bad credentials", 535, false, "5.7.8 Bad credentials"},
        {"25", 0, false, ""},
        {"2500 OK", 0, false, ""},
        {"250_OK", 0, false, ""},
        {"650 OK", 0, false, ""},
        {"160 OK", 0, false, ""},
        {"2x0 OK", 0, false, ""},
        {"", 0, false, ""},
    };
    for (const auto& row : rows) {
        const auto parsed = parseSmtpReplyLine(row.line);
        // Code 0 in a row stands for an expected refusal, so this compares whether there is a
        // result before its fields are read.
        ASSERT_EQ(parsed.has_value(), row.code != 0) << row.line;
        if (parsed) {
            EXPECT_EQ(parsed->code, row.code) << row.line;
            EXPECT_EQ(parsed->more, row.more) << row.line;
            EXPECT_EQ(parsed->text, QByteArray(row.text)) << row.line;
        }
    }
}

// The login methods come from both the "AUTH " and the "AUTH=" form of the line. They are put in
// upper case and listed once each in the order first seen: "login PLAIN" gives LOGIN and PLAIN,
// then "LOGIN CRAM-MD5" adds only CRAM-MD5. The extension name may be in lower case, as "starttls"
// is here.
TEST(SmtpReply, EhloOfferListsStartTlsAndLoginMethods)
{
    SmtpReply reply{250,
                    {"STARTTLS.example.org greets you", "SIZE 1000", "starttls", "AUTH login PLAIN",
                     "AUTH=LOGIN CRAM-MD5"}};
    const EhloOffer offer = parseEhloReply(reply);
    EXPECT_TRUE(offer.startTls);
    EXPECT_EQ(offer.authMechanisms, QStringList({"LOGIN", "PLAIN", "CRAM-MD5"}));

    // The server's name on the first line is no extension.
    const EhloOffer plain = parseEhloReply({250, {"STARTTLS", "8BITMIME"}});
    EXPECT_FALSE(plain.startTls);
    EXPECT_TRUE(plain.authMechanisms.isEmpty());
}

// Encryption permits a login to a remote address; without it only the loopback addresses of IPv4
// and IPv6 pass, since the password would otherwise cross the network readable. An IPv4 address
// written in its IPv6-mapped form is still remote and gains nothing by it.
TEST(SmtpSession, LoginOnlyOverEncryptedOrLocalConnections)
{
    EXPECT_TRUE(mayAuthenticate(true, QHostAddress(QStringLiteral("192.0.2.1"))));
    EXPECT_TRUE(mayAuthenticate(false, QHostAddress(QStringLiteral("127.0.0.1"))));
    EXPECT_TRUE(mayAuthenticate(false, QHostAddress(QStringLiteral("::1"))));
    EXPECT_FALSE(mayAuthenticate(false, QHostAddress(QStringLiteral("192.0.2.1"))));
    EXPECT_FALSE(mayAuthenticate(false, QHostAddress(QStringLiteral("::ffff:192.0.2.1"))));
}

TEST(SmtpMessage, HeadersOfAPlainMessage)
{
    // Compares the whole message, so the order of the fields, the blank line before the body and
    // each CR LF are fixed as well. The domain for the greeting does not appear in it, and the
    // plain body passes through quoted-printable unchanged.
    const QByteArray message = buildSmtpMessage(sampleRequest());
    EXPECT_EQ(message, QByteArray("From: \"Ann Player\" <ann@example.org>\r\n"
                                  "To: bob@example.net\r\n"
                                  "Subject: Game 1\r\n"
                                  "Date: Wed, 23 Dec 2026 14:05:09 +0100\r\n"
                                  "Message-ID: <1234@example.org>\r\n"
                                  "X-Mailer: Mabry Software Mail OCX Sample v1.0\r\n"
                                  "MIME-Version: 1.0\r\n"
                                  "Content-Type: text/plain; charset=utf-8\r\n"
                                  "Content-Transfer-Encoding: quoted-printable\r\n"
                                  "\r\n"
                                  "Your move.\r\n"));

    // The name goes out as a quoted string, in which a quote or backslash needs a backslash before
    // it: O\Neil becomes O\\Neil. An empty subject keeps its field but leaves no blank after the
    // colon. Without a name the address stands alone, without angle brackets.
    SmtpRequest r = sampleRequest();
    r.subject.clear();
    r.senderName = QStringLiteral("Ann \"the Rook\" O\\Neil");
    const QByteArray other = buildSmtpMessage(r);
    EXPECT_TRUE(other.contains("\r\nSubject:\r\n"));
    EXPECT_TRUE(other.startsWith("From: \"Ann \\\"the Rook\\\" O\\\\Neil\" <ann@example.org>\r\n"));
    r.senderName.clear();
    EXPECT_TRUE(buildSmtpMessage(r).startsWith("From: ann@example.org\r\n"));
}

// The lines of a header field, without their CR.
QList<QByteArray> fieldLines(const QByteArray& field)
{
    // Only a CR at the end of a line is removed, so a stray one elsewhere still counts. The blank
    // that opens a continuation line stays too and is part of the length the tests measure.
    QList<QByteArray> lines = field.split('\n');
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

// A field as a reader unfolds it: each CR LF taken out.
QByteArray unfolded(const QByteArray& field)
{
    // replace() works in place, hence the copy of the const argument. The blank after each CR LF
    // stays, so "Game\r\n 1" becomes "Game 1" again.
    return QByteArray(field).replace("\r\n", "");
}

// RFC 2047 allows 75 characters for an encoded word and 76 for a line that holds one, so long text
// has to be split into several words, each of which must decode by itself.
TEST(SmtpMessage, NonAsciiHeadersAreEncodedWordsThatFoldWithin76)
{
    // Mixes characters of one, two, three and four UTF-8 bytes, so that a split at a fixed byte
    // count would be likely to cut one in half. The "=?x?=" at the end must come back as ordinary
    // text.
    const QString subject = QStringLiteral("Partie gegen Zo\u00eb \u2013 ") +
                            QString(40, QChar(0x00e9)) + QStringLiteral(" \U0001F600 =?x?=");
    const QByteArray field = unstructuredField("Subject", subject);
    EXPECT_TRUE(field.startsWith("Subject: =?utf-8?B?"));
    EXPECT_EQ(decodeEncodedWords(field), subject);
    const QList<QByteArray> lines = fieldLines(field);
    EXPECT_GT(lines.size(), 1);
    for (const QByteArray& line : lines) {
        EXPECT_LE(line.size(), 76) << line.constData();
        // The word runs from "=?" to the end of the line. Its opening "=?utf-8?B?" is 10
        // characters long and its closing "?=" 2, which leaves the Base64 part below.
        const QByteArray word = line.mid(line.indexOf("=?"));
        EXPECT_LE(word.size(), 75) << line.constData();
        // Each word holds whole characters.
        const QByteArray text = QByteArray::fromBase64(word.mid(10).chopped(2));
        // Half a character would decode to U+FFFD and then give other bytes than it came from, so
        // equal bytes prove that no character was cut.
        EXPECT_EQ(QString::fromUtf8(text).toUtf8(), text) << line.constData();
    }
    EXPECT_EQ(unstructuredField("Subject", QStringLiteral("Game 1")), "Subject: Game 1");
    EXPECT_EQ(unstructuredField("Subject", QString()), "Subject:");
    // Text that merely looks encoded is encoded, so that a reader shows it as it is.
    EXPECT_EQ(decodeEncodedWords(unstructuredField("Subject", QStringLiteral("=?utf-8?B?QQ==?="))),
              "=?utf-8?B?QQ==?=");

    // Only the name is encoded; the address must stay readable to mail programs outside the word.
    // The field is 52 characters long, so it stays on the one line that is taken here.
    SmtpRequest r = sampleRequest();
    r.senderName = QStringLiteral("Zo\u00eb M\u00fcller");
    const QByteArray from = buildSmtpMessage(r).split('\r').first();
    EXPECT_TRUE(from.endsWith(" <ann@example.org>")) << from.constData();
    EXPECT_EQ(decodeEncodedWords(from), r.senderName);
}

// Found by fuzzing: a name made only of U+FEFF, which readers drop as a byte-order mark, left
// the From field without a line to put the address on.
TEST(SmtpMessage, TextsOfCharactersThatAreNotCarriedGiveEmptyFields)
{
    // U+FEFF and a lone surrogate, which has no UTF-8 form, are dropped before the choice between
    // plain and encoded text is made. So "Ann" with U+FEFF on both sides goes out as a plain
    // quoted name, and a name with nothing left is treated like an empty one.
    const QString bom(QChar(0xfeff));
    const struct {
        const char* what;
        QString text;
        QByteArray from;
        QByteArray subject;
    } rows[] = {
        {"one U+FEFF", bom, "From: ann@example.org", "Subject:"},
        {"many U+FEFF", QString(300, QChar(0xfeff)), "From: ann@example.org", "Subject:"},
        {"a lone surrogate", QString(QChar(0xd800)), "From: ann@example.org", "Subject:"},
        {"U+FEFF among letters", "Zo" + bom + QStringLiteral("\u00eb"),
         "From: =?utf-8?B?Wm/Dqw==?= <ann@example.org>", "Subject: =?utf-8?B?Wm/Dqw==?="},
        {"U+FEFF beside plain text", bom + "Ann" + bom, "From: \"Ann\" <ann@example.org>",
         "Subject: Ann"},
    };
    for (const auto& row : rows) {
        SmtpRequest r = sampleRequest();
        r.senderName = row.text;
        r.subject = row.text;
        const QList<QByteArray> lines = buildSmtpMessage(r).split('\n');
        EXPECT_EQ(lines.value(0), row.from + '\r') << row.what;
        EXPECT_EQ(lines.value(2), row.subject + '\r') << row.what;
    }
}

TEST(SmtpMessage, HeadersFoldWithin78AndEncodedWordLinesWithin76)
{
    const QString longTitle = QStringLiteral(
        "Club championship 2026, round 7: Anna Schach against Joerg Turm, board 3 of 12");
    // A plain subject can fold only at its blanks. The long title has enough of them, but 80
    // letters in a row do not fit on a line, and 20 blanks at the end could leave a line of
    // nothing but blanks; those two subjects are expected as encoded words, marked by plainSubject
    // being false.
    const struct {
        const char* what;
        QString name;
        QString address;
        QString subject;
        bool plainSubject;
    } rows[] = {
        {"long plain title", QStringLiteral("Ann Player"), QStringLiteral("ann@example.org"),
         longTitle + u' ' + longTitle, true},
        {"title with blanks at the end", QStringLiteral("Ann"), QStringLiteral("ann@example.org"),
         QString(70, u'x') + QString(20, u' '), false},
        {"word longer than a line", QStringLiteral("Ann"), QStringLiteral("ann@example.org"),
         QStringLiteral("Game ") + QString(80, u'x'), false},
        {"long non-ASCII name", QString(30, QChar(0x00fc)) + QStringLiteral(" Schachfreund"),
         QStringLiteral("ann@example.org"), QStringLiteral("Zug 12"), true},
        {"long plain name", QString(75, u'n'), QStringLiteral("ann@example.org"),
         QStringLiteral("Zug 12"), true},
        {"long address", QStringLiteral("Ann Player"),
         QString(70, u'a') + QStringLiteral("@example.org"), QStringLiteral("Zug 12"), true},
    };
    for (const auto& row : rows) {
        SmtpRequest r = sampleRequest();
        r.senderName = row.name;
        r.senderAddress = row.address;
        r.subject = row.subject;
        const QByteArray message = buildSmtpMessage(r);
        const QByteArray header = message.left(message.indexOf("\r\n\r\n"));
        for (const QByteArray& line : fieldLines(header)) {
            const bool encoded = line.contains("=?utf-8?B?");
            // An address cannot be folded, so one standing alone on its continuation line may
            // exceed the limit. The longest here has 82 characters and makes a line of 85.
            const bool address = line == " <" + row.address.toLatin1() + '>';
            if (!address) {
                EXPECT_LE(line.size(), encoded ? 76 : 78) << row.what << ": " << line.constData();
            }
            // A line of blanks alone could be taken for the end of the header, and the fields
            // after it for body text.
            EXPECT_FALSE(line.trimmed().isEmpty()) << row.what;
        }
        // Searching with the CR LF in front finds the field name only at the start of a line, and
        // the 2 skips that CR LF. The field ends where Date begins, as From below ends where To
        // begins, so this relies on the order of the fields.
        const QByteArray subject = header.mid(header.indexOf("\r\nSubject:") + 2);
        const QByteArray field = subject.left(subject.indexOf("\r\nDate:"));
        // Drops "Subject: ", which is 9 characters long.
        const QByteArray text = unfolded(field).mid(9);
        if (row.plainSubject)
            EXPECT_EQ(text, row.subject.toLatin1()) << row.what;
        else
            EXPECT_EQ(decodeEncodedWords(field), row.subject) << row.what;
        const QByteArray from = unfolded(header.left(header.indexOf("\r\nTo:")));
        EXPECT_TRUE(from.endsWith(" <" + row.address.toLatin1() + '>')) << row.what;
    }
}

TEST(SmtpMessage, DateIsEnglishWithTheTimesOwnOffset)
{
    // With a German default locale, day or month names taken from the default would differ from
    // "Wed" and "Dec", so a date that depends on it fails here.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(rfc5322Date(QDateTime(QDate(2026, 12, 23), QTime(14, 5, 9), QTimeZone(3600))),
              "Wed, 23 Dec 2026 14:05:09 +0100");
    // -12600 seconds are three and a half hours, written "-0330" as hours and minutes and not as a
    // fraction; the day keeps its leading zero.
    EXPECT_EQ(rfc5322Date(QDateTime(QDate(2026, 3, 1), QTime(7, 0, 0), QTimeZone(-12600))),
              "Sun, 01 Mar 2026 07:00:00 -0330");
    EXPECT_EQ(rfc5322Date(QDateTime(QDate(2026, 5, 4), QTime(23, 59, 59), QTimeZone::utc())),
              "Mon, 04 May 2026 23:59:59 +0000");
    // The default locale holds for the whole process, so later tests would otherwise run in
    // German. The checks above are EXPECTs, which do not leave the test on failure, so this line
    // is still reached.
    QLocale::setDefault(QLocale::c());
}

TEST(SmtpMessage, QuotedPrintableKeepsLinesShortAndNeverOpensWithADot)
{
    // Blanks and tabs are coded only at the end of a line, and a dot only at its start, so "..x"
    // becomes "=2E.x". A lone CR or LF becomes CR LF, while an existing CR LF stays one break.
    // "From" is coded only when it opens a line and a blank follows. In the last row 75 letters
    // and the "=" of the soft break fill 76 characters, which puts "From me" at the start of the
    // next line.
    const struct {
        QString text;
        QByteArray encoded;
    } rows[] = {
        {QStringLiteral("a=b"), "a=3Db"},
        {QStringLiteral("end blank \r\ntab\t"), "end blank=20\r\ntab=09"},
        {QStringLiteral(".\r\n..x"), "=2E\r\n=2E.x"},
        {QStringLiteral("Gr\u00fc\u00dfe"), "Gr=C3=BC=C3=9Fe"},
        {QStringLiteral("one\ntwo\rthree\r\n"), "one\r\ntwo\r\nthree\r\n"},
        // mbox stores would turn these into ">From", also after a soft break.
        {QStringLiteral("From here\r\nFrom\r\n From x\r\nFromage"),
         "=46rom here\r\nFrom\r\n From x\r\nFromage"},
        {QString(75, u'x') + QStringLiteral("From me"), QByteArray(75, 'x') + "=\r\n=46rom me"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(encodeQuotedPrintable(row.text), row.encoded) << row.text.toStdString();

    // Each text strains one rule: plain length, a dot that could open each new line, characters
    // that take six places ("=C3=A9"), and a last blank whose "=20" would bring 75 letters to 78.
    for (const QString& longLine : {QString(2000, u'x'), QString(300, u'.'),
                                    QString(500, QChar(0x00e9)), QString(75, u'x') + u' '}) {
        const QByteArray encoded = encodeQuotedPrintable(longLine);
        for (const QByteArray& line : encoded.split('\n')) {
            // The last line has no CR when the text does not end in a line break, so it is removed
            // only where present.
            const QByteArray bare = line.endsWith('\r') ? line.chopped(1) : line;
            EXPECT_LE(bare.size(), 76);
            EXPECT_FALSE(bare.startsWith('.'));
            EXPECT_FALSE(bare.endsWith(' '));
        }
    }
}

// A line with a single dot ends the data in SMTP, so each line that begins with a dot gets one
// more, which the receiver takes off again. The end mark must stand on a line of its own: ".x"
// gets a CR LF before it, while "x\r\n" already ends in one and gets no second, which would add an
// empty line to the message.
TEST(SmtpMessage, DataIsDotStuffedAndEnded)
{
    EXPECT_EQ(dotStuffed("a\r\n.b\r\n..\r\n"), "a\r\n..b\r\n...\r\n.\r\n");
    EXPECT_EQ(dotStuffed(".x"), "..x\r\n.\r\n");
    EXPECT_EQ(dotStuffed("x\r\n"), "x\r\n.\r\n");
}
