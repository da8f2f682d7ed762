// The general reader of saved mail, as an inbox uses it: headers, and every part with what it
// is, its name, and its text.
#include "files/mail_reader.h"

#include <gtest/gtest.h>

using namespace zugpost;

namespace {

QByteArray crlf(const char* text)
{
    return QByteArray(text).replace("\n", "\r\n");
}

// A reply with a flowed text, an HTML copy, a named attachment, and the forwarded message it
// answers, which holds a part of its own.
const QByteArray kReply =
    crlf("From: =?utf-8?q?J=C3=B6rg?= <joerg@example.net>\n"
         "To: Anna <anna@example.org>, \"Club, board 2\" <club@example.org>\n"
         "Cc: peter@example.com (Peter)\n"
         "Reply-To: \"J\\\"org\" <joerg@chess.example.net>, board2@example.org\n"
         "Subject: Re: =?iso-8859-1?q?Partie_gegen_J=F6rg?=\n"
         "MIME-Version: 1.0\n"
         "Content-Type: multipart/mixed; boundary=\"outer\"\n"
         "\n"
         "--outer\n"
         "Content-Type: multipart/alternative; boundary=inner\n"
         "\n"
         "--inner\n"
         "Content-Type: text/plain; charset=iso-8859-1; format=flowed\n"
         "Content-Transfer-Encoding: quoted-printable\n"
         "\n"
         "Gr=FC=DFe, a line the sender =\n"
         "broke \n"
         "at a blank.\n"
         "--inner\n"
         "Content-Type: text/html\n"
         "\n"
         "<p>Gr&uuml;&szlig;e</p>\n"
         "--inner--\n"
         "--outer\n"
         "Content-Type: application/octet-stream\n"
         "Content-Disposition: attachment; filename*=utf-8''Partie%20J%C3%B6rg.zgp\n"
         "Content-Transfer-Encoding: base64\n"
         "\n"
         "IkdhbWUi\n"
         "--outer\n"
         "Content-Type: message/rfc822\n"
         "\n"
         "From: anna@example.org\n"
         "Subject: Partie\n"
         "\n"
         "Your move.\n"
         "--outer--\n");

} // namespace

TEST(MailReader, ReadsTheHeadersAndEveryPartInOrder)
{
    const MailMessage m = readMailMessage(kReply);
    EXPECT_EQ(m.headers.from, "joerg@example.net");
    EXPECT_EQ(m.headers.fromName, "J\u00f6rg");
    EXPECT_EQ(m.headers.recipients,
              QStringList({"anna@example.org", "club@example.org", "peter@example.com"}));
    EXPECT_EQ(m.headers.replyTo, QStringList({"joerg@chess.example.net", "board2@example.org"}));
    EXPECT_EQ(m.headers.subject, "Re: Partie gegen J\u00f6rg");

    ASSERT_EQ(m.parts.size(), 4);
    EXPECT_EQ(m.parts[0].type, "text/plain");
    EXPECT_EQ(m.parts[0].decoded(), "Gr\u00fc\u00dfe, a line the sender broke \r\nat a blank.");
    EXPECT_EQ(m.parts[0].text(), "Gr\u00fc\u00dfe, a line the sender broke at a blank.\r\n");
    EXPECT_EQ(m.parts[1].type, "text/html");
    EXPECT_EQ(m.parts[2].fileName, "Partie J\u00f6rg.zgp");
    EXPECT_EQ(m.parts[2].content(), "\"Game\"");
    EXPECT_FALSE(m.parts[2].forwarded);
    // The forwarded message is read down to its text, which is marked as forwarded.
    EXPECT_EQ(m.parts[3].type, "text/plain");
    EXPECT_TRUE(m.parts[3].forwarded);
    EXPECT_EQ(m.parts[3].text(),
              "Your move."); // the line break before a boundary is the boundary's
}

TEST(MailReader, TellsMessagesAndMboxesFromOtherText)
{
    EXPECT_TRUE(looksLikeMessage(kReply));
    EXPECT_FALSE(looksLikeMbox(kReply));
    EXPECT_FALSE(looksLikeMessage("Dear Anna,\r\nhere is my move.\r\n"));
    // A field name alone is no message: one that every mail client writes must be among them.
    EXPECT_FALSE(looksLikeMessage("Note: the game follows.\r\n\r\nText\r\n"));
}

TEST(MailReader, SplitsAnMboxAndUnescapesItsFromLines)
{
    const QByteArray mbox = "From anna@example.org Mon Dec 21 10:00:00 2026\n"
                            "Subject: one\n"
                            "\n"
                            ">From the start\n"
                            "\n"
                            "From joerg@example.net Tue Dec 22 11:00:00 2026\n"
                            "Subject: two\n"
                            "\n"
                            "Text, and\n"
                            "From here on the same paragraph.\n";
    ASSERT_TRUE(looksLikeMbox(mbox));
    QList<QByteArray> messages;
    forEachMboxMessage(mbox, [&](QByteArrayView stored, bool) {
        messages << mboxMessageText(stored);
        return true;
    });
    // A "From " line inside a paragraph starts no message.
    EXPECT_EQ(messages,
              QList<QByteArray>({"Subject: one\n\nFrom the start\n\n",
                                 "Subject: two\n\nText, and\nFrom here on the same paragraph.\n"}));
    EXPECT_EQ(readMailMessage(messages[1]).headers.subject, "two");
}
