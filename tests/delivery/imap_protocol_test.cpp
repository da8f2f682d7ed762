/*
 * Tests the reading of IMAP answers on fixed bytes, with no server. ImapResponseReader is fed a
 * stream in pieces and gives back complete responses, stopping with an error once one grows past
 * its limit. parseImapResponse takes a single response apart, and parseBodyStructure turns the
 * nested lists of a BODYSTRUCTURE into a flat list of parts with section numbers. itemAfter links
 * the two steps by picking a named value out of a FETCH response. The quoting of strings that are
 * sent to the server is checked at the end.
 */
#include "delivery/imap_protocol.h"

#include <gtest/gtest.h>

using namespace zugpost;

namespace {

const QByteArray kHeader = "From: a@b\r\nSubject: x\r\n\r\n";
// Contains a completion line with the tag used below, an untagged answer and a lone closing
// parenthesis. A reader that went by lines instead of the announced size would end the response
// inside this text.
const QByteArray kBody = "line\r\nZ4 OK forged\r\n* 99 EXISTS\r\n)\r\n";
// The sizes are computed, here {25} and {36}, so the texts above can be changed freely. Both must
// stay defined before this constant, since constants of one file are initialised in order.
const QByteArray kFetch = "* 7 FETCH (UID 12 BODY[HEADER.FIELDS (FROM SUBJECT)] {" +
                          QByteArray::number(kHeader.size()) + "}\r\n" + kHeader + " BODY[1] {" +
                          QByteArray::number(kBody.size()) + "}\r\n" + kBody +
                          " FLAGS (\\Seen))\r\n"
                          "Z4 OK Fetch completed.\r\n";

// Everything the reader gives for `stream` fed in pieces of `chunk` bytes.
QList<ImapResponse> readAll(const QByteArray& stream, qsizetype chunk, QString* error = nullptr)
{
    ImapResponseReader reader(1024);
    QList<ImapResponse> responses;
    for (qsizetype at = 0; at < stream.size(); at += chunk) {
        // The last piece may be shorter: 10 bytes in pieces of 7 are fed as 7 and 3. Without qMin,
        // sliced would reach past the end.
        reader.feed(QByteArrayView(stream).sliced(at, qMin(chunk, stream.size() - at)));
        // One piece can complete several responses, so the reader is emptied before more is fed.
        while (std::optional<ImapResponse> r = reader.next())
            responses << *r;
    }
    if (error)
        *error = reader.error();
    return responses;
}

const ImapValue& itemAfter(const ImapResponse& r, const QByteArray& name)
{
    // A FETCH answer holds one list in which names and values alternate. Going in steps of two
    // compares names alone, so a value that happens to read "UID" is not taken for a name. The
    // result refers into `r`, which must outlive it.
    const QList<ImapValue>& items = r.values.at(0).items;
    for (qsizetype i = 0; i + 1 < items.size(); i += 2) {
        if (items[i].text == name)
            return items[i + 1];
    }
    // Static, because a reference to it is returned. The failure is recorded, and the caller goes
    // on with an empty value instead of reading past the list.
    static const ImapValue none;
    ADD_FAILURE() << "no " << name.toStdString();
    return none;
}

} // namespace

TEST(ImapResponseReader, LiteralsAreDataHoweverTheBytesArrive)
{
    // A message's own lines that look like answers must never end the response.
    for (const qsizetype chunk : {qsizetype(1), qsizetype(7), kFetch.size()}) {
        // Single bytes split each CRLF and each size in braces. The full length delivers both
        // responses in one piece.
        const QList<ImapResponse> responses = readAll(kFetch, chunk);
        ASSERT_EQ(responses.size(), 2) << "chunk " << chunk;
        const ImapResponse& fetch = responses[0];
        EXPECT_EQ(fetch.kind, ImapResponse::Kind::Untagged);
        EXPECT_EQ(fetch.number, 7u);
        EXPECT_EQ(fetch.keyword, "FETCH");
        EXPECT_FALSE(fetch.valuesMalformed);
        EXPECT_EQ(itemAfter(fetch, "UID").text, "12");
        EXPECT_EQ(itemAfter(fetch, "BODY[HEADER.FIELDS (FROM SUBJECT)]").text, kHeader);
        EXPECT_EQ(itemAfter(fetch, "BODY[1]").text, kBody);
        EXPECT_EQ(itemAfter(fetch, "FLAGS").items.at(0).text, "\\Seen");
        EXPECT_EQ(responses[1].kind, ImapResponse::Kind::Tagged);
        EXPECT_EQ(responses[1].tag, "Z4");
        EXPECT_EQ(responses[1].status, "OK");
    }
}

TEST(ImapResponseReader, ResponseBeyondTheLimitStopsTheReader)
{
    QString error;
    // A literal announced beyond the limit is refused before its bytes arrive.
    EXPECT_TRUE(readAll("* 1 FETCH (BODY[] {5000}\r\nabc", 100, &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
    // 2000 bytes without a line end pass the limit of 1024, so an endless line is stopped as well
    // as a large literal.
    EXPECT_TRUE(readAll(QByteArray(2000, 'a'), 100, &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
    // Braces that are no literal's size are text.
    const QList<ImapResponse> text = readAll("* OK [ALERT] quota of {user}\r\n", 5, &error);
    ASSERT_EQ(text.size(), 1);
    // readAll overwrites `error` on each call, so this is the state of the new reader and not what
    // the last one left.
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(text[0].text, "quota of {user}");
}

TEST(ImapResponse, StatusDataAndContinuationResponses)
{
    const struct {
        QByteArray line;
        ImapResponse::Kind kind;
        const char* tag;
        const char* status;
        const char* code;
        const char* text;
        const char* keyword;
        // How many values follow the keyword: "* SEARCH 2 17 5000" has 3. The number in "* 23
        // EXISTS" stands before the keyword and is kept in `number`, which leaves 0.
        int values;
    } rows[] = {
        {"* OK [CAPABILITY IMAP4rev1 STARTTLS] Dovecot ready.", ImapResponse::Kind::Untagged, "",
         "OK", "CAPABILITY IMAP4rev1 STARTTLS", "Dovecot ready.", "", 0},
        {"Z3 NO [AUTHENTICATIONFAILED] Authentication failed.", ImapResponse::Kind::Tagged, "Z3",
         "NO", "AUTHENTICATIONFAILED", "Authentication failed.", "", 0},
        {"z9 bad Error in IMAP command", ImapResponse::Kind::Tagged, "z9", "BAD", "",
         "Error in IMAP command", "", 0},
        {"* BYE Server shutting down.", ImapResponse::Kind::Untagged, "", "BYE", "",
         "Server shutting down.", "", 0},
        {"* 23 EXISTS", ImapResponse::Kind::Untagged, "", "", "", "", "EXISTS", 0},
        {"* SEARCH 2 17 5000", ImapResponse::Kind::Untagged, "", "", "", "", "SEARCH", 3},
        {"* capability IMAP4rev1 AUTH=PLAIN SASL-IR", ImapResponse::Kind::Untagged, "", "", "", "",
         "CAPABILITY", 3},
        {"+ ", ImapResponse::Kind::Continuation, "", "", "", "", "", 0},
        {"+ eyJ0ZXN0Ijp0cnVlfQ==", ImapResponse::Kind::Continuation, "", "", "",
         "eyJ0ZXN0Ijp0cnVlfQ==", "", 0},
    };
    for (const auto& row : rows) {
        const ImapResponse r = parseImapResponse({row.line}, {});
        EXPECT_EQ(r.kind, row.kind) << row.line.toStdString();
        EXPECT_EQ(r.tag, row.tag) << row.line.toStdString();
        // Status and keyword come out in upper case whatever the server wrote, so "bad" gives BAD
        // and "capability" gives CAPABILITY. The tag keeps its case: "z9" stays "z9".
        EXPECT_EQ(r.status, row.status) << row.line.toStdString();
        EXPECT_EQ(r.code, row.code) << row.line.toStdString();
        EXPECT_EQ(r.text, row.text) << row.line.toStdString();
        EXPECT_EQ(r.keyword, row.keyword) << row.line.toStdString();
        EXPECT_EQ(r.values.size(), row.values) << row.line.toStdString();
        EXPECT_FALSE(r.valuesMalformed) << row.line.toStdString();
    }
    EXPECT_EQ(parseImapResponse({"* 23 EXISTS"}, {}).number, 23u);
    // A list that is never closed, and then a section bracket that is never closed: both set the
    // flag instead of passing for complete values.
    EXPECT_TRUE(parseImapResponse({"* 1 FETCH (UID 3"}, {}).valuesMalformed);
    EXPECT_TRUE(parseImapResponse({"* 1 FETCH (BODY[1 x)"}, {}).valuesMalformed);
}

TEST(ImapBodyStructure, PartsHaveTheirSectionsTypesEncodingsAndFileNames)
{
    // multipart/mixed: (multipart/alternative: text, html), a game file, a name given the
    // RFC 2231 way, a forwarded message, whose insides are not descended into.
    const QByteArray line =
        "* 1 FETCH (UID 4 BODYSTRUCTURE ("
        "((\"text\" \"plain\" (\"charset\" \"utf-8\") NIL NIL \"quoted-printable\" 120 4 NIL NIL "
        "NIL NIL)(\"text\" \"html\" NIL NIL NIL \"base64\" 300 5 NIL NIL NIL NIL) \"alternative\" "
        "(\"boundary\" \"b2\") NIL NIL NIL)"
        "(\"application\" \"octet-stream\" (\"name\" \"Club game.zgp\") NIL NIL \"base64\" 288 "
        "NIL (\"attachment\" (\"filename\" \"Club game.zgp\")) NIL NIL)"
        "(\"application\" \"octet-stream\" NIL NIL NIL \"base64\" 100 NIL (\"attachment\" "
        "(\"filename*\" \"utf-8''Zo%C3%AB.zgp\")) NIL NIL)"
        "(\"message\" \"rfc822\" NIL NIL NIL \"7bit\" 500 (NIL \"Fwd\" NIL NIL NIL NIL NIL NIL "
        "NIL NIL) (\"text\" \"plain\" NIL NIL NIL \"7bit\" 10 1 NIL NIL NIL NIL) 12 NIL NIL NIL "
        "NIL)"
        " \"mixed\" (\"boundary\" \"b1\") NIL NIL NIL))";
    const ImapResponse r = parseImapResponse({line}, {});
    ASSERT_FALSE(r.valuesMalformed);
    const std::optional<QList<ImapBodyPart>> parts =
        parseBodyStructure(itemAfter(r, "BODYSTRUCTURE"));
    ASSERT_TRUE(parts);
    // The two multiparts are containers and get no entry of their own. Five parts are left, and
    // the inner container shows only in the numbers 1.1 and 1.2.
    ASSERT_EQ(parts->size(), 5);
    const struct {
        const char* section;
        const char* type;
        const char* encoding;
        qint64 size;
        // Taken from the disposition's parameters. In the encoded form the percent bytes are
        // decoded in the named character set, so C3 AB becomes one letter.
        QString fileName;
    } expected[] = {
        {"1.1", "text/plain", "quoted-printable", 120, {}},
        {"1.2", "text/html", "base64", 300, {}},
        {"2", "application/octet-stream", "base64", 288, QStringLiteral("Club game.zgp")},
        {"3", "application/octet-stream", "base64", 100, QStringLiteral("Zo\u00eb.zgp")},
        {"4", "message/rfc822", "7bit", 500, {}},
    };
    // Indexing up to 5 relies on the ASSERT on the size above.
    for (int i = 0; i < 5; ++i) {
        const ImapBodyPart& p = parts->at(i);
        EXPECT_EQ(p.section, expected[i].section);
        EXPECT_EQ(p.type, expected[i].type) << p.section.toStdString();
        EXPECT_EQ(p.encoding, expected[i].encoding) << p.section.toStdString();
        EXPECT_EQ(p.size, expected[i].size) << p.section.toStdString();
        EXPECT_EQ(p.fileName, expected[i].fileName) << p.section.toStdString();
    }

    // A message of one part is part 1; what is no structure gives none.
    const ImapResponse single = parseImapResponse({"* 2 FETCH (BODYSTRUCTURE (\"TEXT\" \"PLAIN\" "
                                                   "NIL NIL NIL \"7BIT\" 35 2 NIL NIL NIL NIL))"},
                                                  {});
    const std::optional<QList<ImapBodyPart>> one =
        parseBodyStructure(itemAfter(single, "BODYSTRUCTURE"));
    ASSERT_TRUE(one);
    ASSERT_EQ(one->size(), 1);
    EXPECT_EQ(one->at(0).section, "1");
    // The server sent TEXT, PLAIN and 7BIT. Type and encoding are given in lower case, so callers
    // can compare them directly.
    EXPECT_EQ(one->at(0).type, "text/plain");
    EXPECT_EQ(one->at(0).encoding, "7bit");
    for (const QByteArray& broken :
         {QByteArray("(\"text\" \"plain\" NIL)"),
          QByteArray("(\"text\" \"plain\" NIL NIL NIL \"7bit\" big)"), QByteArray("()")}) {
        // The brackets are balanced in all three, so it is parseBodyStructure that has to refuse
        // them: one ends too early, one has a word where the size belongs, one is empty.
        const ImapResponse b = parseImapResponse({"* 3 FETCH (BODYSTRUCTURE " + broken + ')'}, {});
        EXPECT_FALSE(parseBodyStructure(itemAfter(b, "BODYSTRUCTURE"))) << broken.toStdString();
    }
}

TEST(ImapQuoted, EscapesQuotesAndBackslashes)
{
    EXPECT_EQ(imapQuoted("zugpost file starts here:"), "\"zugpost file starts here:\"");
    // A quote and a backslash each get a backslash in front: the 5 characters become 7, and 9 with
    // the enclosing quotes.
    EXPECT_EQ(imapQuoted("a\"b\\c"), "\"a\\\"b\\\\c\"");
}
