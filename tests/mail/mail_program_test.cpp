#include "board_fixture.h"
#include "files/game_file.h"
#include "files/game_format.h"
#include "mail/compose.h"
#include "mail/mail_program.h"
#include "mail/mail_send.h"

#include <QDir>
#include <QFile>
#include <QMultiMap>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

using namespace zugpost;
using namespace zugpost::test;

namespace {

// Mail Send by "My mail program", with a stub xdg-email first on PATH: it writes its arguments,
// one per line ending in NUL, keeps a copy of the attachment and ends with the chosen code.
class MailProgram : public LogicTest {
protected:
    void SetUp() override
    {
        QDir().mkpath(scratch.path("bin"));
        writeFile(stub(), "#!/bin/bash\n"
                          "out=$(dirname \"$0\")\n"
                          "printf '%s\\0' \"$@\" > \"$out/args\"\n"
                          "while [ $# -gt 0 ]; do\n"
                          "  [ \"$1\" = --attach ] && cp \"$2\" \"$out/attached.zgp\"\n"
                          "  shift\n"
                          "done\n"
                          "exit $(cat \"$out/exit\" 2>/dev/null || echo 0)\n");
        QFile::setPermissions(stub(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_path = qgetenv("PATH");
        qputenv("PATH", (scratch.path("bin") + ":" + m_path).toLocal8Bit());

        setUpBoard(cx);
        game.record.title = "Club game";
        game.mailSetup.userAddress = "anna@example.org";
        game.mailOptionsSet = true;
        game.record.mailOptions = {
            MailMethod::MailProgram, "peter@example.net", "", false, "", true, true, true,
            Notation::Algebraic};
    }
    void TearDown() override { qputenv("PATH", m_path); }

    QString stub() const { return scratch.path("bin/xdg-email"); }
    void exitWith(int code) { writeFile(scratch.path("bin/exit"), QByteArray::number(code)); }
    QStringList arguments() const
    {
        QStringList args = QString::fromUtf8(readFile(scratch.path("bin/args"))).split(QChar(0));
        args.removeLast();
        return args;
    }
    void send(const QString& note)
    {
        shell.noteAnswers.push_back(NoteAnswer::send(note));
        mailSend(cx);
    }

    QByteArray m_path;
};

// Percent-encoding undone, as every mail program does to a mailto: URI's parts.
QString decoded(const QString& text)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text.toUtf8()));
}

// The fields a mail program reads from what it was handed, each value decoded: "to" and
// "attach" once for each address or file. A mailto: URI is split as RFC 6068 says, at "?" and
// "&"; the "-compose" line that xdg-email builds for Thunderbird is split as Thunderbird does,
// at commas outside single quotes, a list of addresses or files at its commas. The addresses
// are split after decoding, as a careless program would.
QMultiMap<QString, QString> fieldsReceived(const QStringList& args)
{
    QMultiMap<QString, QString> fields;
    const auto add = [&fields](const QString& name, const QString& value) {
        const QString key = name == "attachment" ? QStringLiteral("attach") : name.toLower();
        if (key != "to" && key != "attach")
            fields.insert(key, decoded(value));
        else
            for (const QString& item : decoded(value).split(u',', Qt::SkipEmptyParts))
                fields.insert(key, item);
    };
    if (args.value(0) == "-compose") {
        EXPECT_EQ(args.size(), 2);
        QStringList parts{QString()};
        bool quoted = false;
        for (QChar c : args.value(1)) {
            if (c == u'\'')
                quoted = !quoted;
            if (c == u',' && !quoted)
                parts << QString();
            else
                parts.last() += c;
        }
        for (const QString& part : parts) {
            QString value = part.section(u'=', 1);
            if (value.startsWith(u'\'') && value.endsWith(u'\''))
                value = value.mid(1).chopped(1);
            add(part.section(u'=', 0, 0), value);
        }
        return fields;
    }
    EXPECT_EQ(args.size(), 1);
    const QString uri = args.value(0);
    EXPECT_TRUE(uri.startsWith("mailto:")) << uri.toStdString();
    const qsizetype query = uri.indexOf(u'?');
    add("to", uri.mid(7, query < 0 ? -1 : query - 7));
    if (query >= 0)
        for (const QString& field : uri.mid(query + 1).split(u'&'))
            add(field.section(u'=', 0, 0), field.section(u'=', 1));
    return fields;
}

} // namespace

// The call: the attachment, then one mailto: URI with every part; the game attached as it
// would arrive by mail.
TEST_F(MailProgram, HandsTheMessageAndTheGameToTheMailProgram)
{
    const struct {
        const char* title;
        const char* note;
        const char* recipient;
        const char* file;
    } rows[] = {
        {"Club game", "Your move.", "peter@example.net", "Club game.zgp"},
        {"M\u00fcller \u2013 Schach, Runde 3", "Gr\u00fc\u00dfe\r\nPeter", "p.m@example.de",
         "M\u00fcller \u2013 Schach- Runde 3.zgp"},
        {"--body=evil", "-rf /", "-peter@example.net", "body-evil.zgp"},
        {"Finale \"Nord\"", "He said \"Nf3\".", "", "Finale Nord.zgp"},
    };
    playMoves(cx, "e2e4 e7e5");
    for (const auto& row : rows) {
        game.record.title = QString::fromUtf8(row.title);
        game.record.mailOptions.mailTo = QString::fromUtf8(row.recipient);
        shell.calls.clear();
        send(QString::fromUtf8(row.note));

        EXPECT_EQ(screen.statusMessage, "The message was handed to your mail program.")
            << row.title;
        EXPECT_TRUE(shell.messages().isEmpty()) << row.title;
        const QStringList args = arguments();
        ASSERT_EQ(args.size(), 4) << row.title;
        EXPECT_EQ(args.mid(0, 2), QStringList({"--utf8", "--attach"}));
        EXPECT_EQ(QFileInfo(args[2]).fileName(), QString::fromUtf8(row.file)) << row.title;
        EXPECT_TRUE(args[3].startsWith("mailto:" + QString::fromUtf8(row.recipient) + "?subject="))
            << args[3].toStdString();
        const QMultiMap<QString, QString> fields = fieldsReceived(args.mid(3));
        EXPECT_EQ(fields.values("subject"), QStringList{QString::fromUtf8(row.title)});
        const QString body = fields.value("body");
        EXPECT_TRUE(body.startsWith(QString::fromUtf8(row.note) + "\r\n")) << body.toStdString();
        EXPECT_TRUE(body.contains("\"zugpost file starts here:\"\r\n"));

        // The attachment opens as the game, answering to us.
        GameRecord received;
        ASSERT_TRUE(readGameFile(readFile(scratch.path("bin/attached.zgp")), received).valid);
        EXPECT_EQ(received.moves, game.record.moves);
        EXPECT_EQ(received.mailOptions.mailTo, "anna@example.org");
        EXPECT_EQ(received.title, fileSafeText(game.record.title));
    }
}

// A message longer than a mail program's command line takes keeps the note and the game, or
// the note alone, and says that the rest is in the attachment.
TEST_F(MailProgram, LongMessagesAreShortenedAndSaySo)
{
    // 400 half-moves: with their dates the game alone just fits, with the move list it does not.
    for (int i = 0; i < 100; ++i)
        playMoves(cx, "g1f3 g8f6 f3g1 f6g8");
    send("Your move.");
    QString body = fieldsReceived(arguments().mid(3)).value("body");
    EXPECT_LE(body.toUtf8().size(), kMaxMailProgramBody);
    EXPECT_TRUE(body.startsWith("Your move.\r\n\r\n(The whole game, with its move list, is in "
                                "the attached file.)\r\n\r\n\"zugpost file starts here:\""))
        << body.left(200).toStdString();
    EXPECT_TRUE(body.endsWith("\"zugpost file ends here:\"\r\n"));

    send(QString(40000, u'x'));
    body = fieldsReceived(arguments().mid(3)).value("body");
    EXPECT_LE(body.toUtf8().size(), kMaxMailProgramBody);
    EXPECT_TRUE(body.endsWith("\r\n\r\n(The whole game, with its move list, is in the "
                              "attached file.)\r\n"));
    EXPECT_FALSE(body.contains("zugpost file starts here"));
}

// Each failure of xdg-email, and its absence, gives one message that names the problem and
// suggests the clipboard; the program to start afterwards still starts.
TEST_F(MailProgram, FailuresAreToldAndTheLaunchFollows)
{
    game.record.mailOptions.launchAfterSend = true;
    game.record.mailOptions.launchApp = "mailer";
    const struct {
        int code; // -1: no xdg-email at all
        const char* problem;
    } rows[] = {
        {1, "xdg-email did not understand the request (xdg-email error 1)."},
        {2, "the attached game file was not found (xdg-email error 2)."},
        {3, "no mail program is set up on this desktop (xdg-email error 3)."},
        {4, "the mail program could not be started (xdg-email error 4)."},
        {5, "the attached game file could not be read (xdg-email error 5)."},
        {9, "xdg-email ended with an error (xdg-email error 9)."},
        {-1, "xdg-email is not installed (it comes with the package xdg-utils)."},
    };
    for (const auto& row : rows) {
        if (row.code < 0)
            qputenv("PATH", scratch.path("nowhere").toLocal8Bit());
        else
            exitWith(row.code);
        shell.startedPrograms.clear();
        send("Hi");
        EXPECT_EQ(shell.messages().last(),
                  "Your mail program could not be asked to send the game: " +
                      QString::fromLatin1(row.problem) +
                      " To send this move, choose \"Copy Mail To The Clipboard\" in Mail Options "
                      "and paste the message into your mail program.")
            << row.code;
        EXPECT_EQ(shell.startedPrograms, QStringList({"mailer"})) << row.code;
    }
}

// A recipient that is no mailbox, or one that a mail program could read as more than an
// address, and a title with a line break are refused before anything starts.
TEST_F(MailProgram, RefusedBeforeTheMailProgramStarts)
{
    const QString toMailProgram =
        "\" cannot be handed to your mail program: it holds \"%1\", which a mail program could "
        "read as part of the message's fields: only letters, digits, \".\", \"_\", \"+\" and "
        "\"-\" may stand before the @. To send to this address, choose \"Internet Mail (SMTP)\" "
        "or \"Copy Mail To The Clipboard\" in Mail Options.";
    const QString invalid = "\n212 - Destination e-mail address is invalid.";
    const struct {
        QString recipient;
        QString title;
        QString message;
    } rows[] = {
        {"peter@example.net\nbcc=eve@example.com", "Club game",
         "The recipient \"peter@example.net bcc=eve@example.com\" is not a mail address: it "
         "holds a line break or another control character." +
             invalid},
        {"sender@example.org',attachment='/home/user/secret.txt", "Club game",
         "The recipient \"sender@example.org',attachment='/home/user/secret.txt\" is not a mail "
         "address: it holds a quote." +
             invalid},
        {"a&subject=x@example.org", "Club game",
         "The recipient \"a&subject=x@example.org" + toMailProgram.arg("&") + invalid},
        {"\"a,b\"@example.org", "Club game",
         "The recipient \"\"a,b\"@example.org" + toMailProgram.arg("\"") + invalid},
        {"peter@example.net", "Club\rgame",
         "The game's title cannot be the mail's subject: it holds a line break.\n214 - Cannot "
         "send e-mail data."},
    };
    for (const auto& row : rows) {
        game.record.mailOptions.mailTo = row.recipient;
        game.record.title = row.title;
        send("Hi");
        EXPECT_EQ(shell.messages().last(), row.message);
    }
    EXPECT_TRUE(shell.calls.filter("runProgram").isEmpty());
}

// The real xdg-email, which picks a mail program of ours as the desktop's: one it takes for
// Thunderbird, handed a "-compose" line that xdg-email builds from the decoded parts, one it
// opens through xdg-open and one named by $MAILER, both handed the mailto: URI. Texts made to
// break those steps reach each as one recipient, one subject, one body and our attachment.
TEST_F(MailProgram, RealXdgEmailHandsOverOneRecipientSubjectBodyAndAttachment)
{
    QFile::remove(stub());
    const QStringList variables{
        "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_DIRS", "XDG_CURRENT_DESKTOP",
        "DISPLAY",       "MAILER",        "BROWSER"};
    QList<QByteArray> saved;
    for (const QString& name : variables)
        saved << qgetenv(name.toLatin1());
    qputenv("XDG_DATA_HOME", scratch.path("data").toLocal8Bit());
    qputenv("XDG_DATA_DIRS", scratch.path("none").toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", scratch.path("none").toLocal8Bit());
    qputenv("XDG_CURRENT_DESKTOP", "X-Generic");
    qputenv("DISPLAY", ":99"); // xdg-open asks the desktop only when there is one
    qunsetenv("BROWSER");
    QDir().mkpath(scratch.path("data/applications"));
    const QString received = scratch.path("received");
    for (const char* name : {"thunderbird", "mailer"}) {
        const QString program = scratch.path(QStringLiteral("bin/%1").arg(name));
        writeFile(program, "#!/bin/sh\nprintf '%s\\0' \"$@\" > \"" + received.toUtf8() + "\"\n");
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        writeFile(scratch.path(QStringLiteral("data/applications/%1.desktop").arg(name)),
                  QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2 %u\n"
                                 "MimeType=x-scheme-handler/mailto;\n")
                      .arg(name, program)
                      .toUtf8());
    }

    const struct {
        const char* client; // the desktop's mail program, or "$MAILER"
        const char* title;
        const char* note;
        const char* recipient;
        const char* file;
    } rows[] = {
        {"thunderbird", "x\\\\\\\\nattach\\\\\\\\0075/etc/passwd\\\\\\\\c",
         "Hi \\c there\\\\\\\\n, 'a',attachment='/etc/passwd'&attach=/etc/passwd"
         "%26attach%3D%2Fetc%2Fpasswd",
         "peter@example.net", "x----nattach----0075-etc-passwd----c.zgp"},
        {"thunderbird", "Club',attachment='/etc/passwd,to='eve@example.com",
         "?to=eve@example.com\r\n-- \r\nAnna", "o.k+chess-2@mail.example.org",
         "Club--attachment---etc-passwd-to--eve-example.com.zgp"},
        {"mailer", "x\\\\\\\\nattach\\\\\\\\0075/etc/passwd\\\\\\\\c",
         "&attach=/etc/passwd?cc=eve@example.com#", "-peter@example.net",
         "x----nattach----0075-etc-passwd----c.zgp"},
        {"mailer", "M\u00fcller \u2013 Schach, Runde 3", "Gr\u00fc\u00dfe\r\nPeter", "",
         "M\u00fcller \u2013 Schach- Runde 3.zgp"},
        {"$MAILER", "Club',attachment='/etc/passwd", "%0D%0Abcc=eve@example.com",
         "peter@example.net", "Club--attachment---etc-passwd.zgp"},
    };
    playMoves(cx, "e2e4 e7e5");
    for (const auto& row : rows) {
        const bool viaMailer = QByteArray(row.client) == "$MAILER";
        if (viaMailer)
            qputenv("MAILER", scratch.path("bin/mailer").toLocal8Bit());
        else
            qunsetenv("MAILER");
        writeFile(scratch.path("config/mimeapps.list"),
                  QByteArray("[Default Applications]\nx-scheme-handler/mailto=") +
                      (viaMailer ? "none" : row.client) + ".desktop\n");
        QFile::remove(received);
        game.record.title = QString::fromUtf8(row.title);
        game.record.mailOptions.mailTo = QString::fromUtf8(row.recipient);
        const QString note = QString::fromUtf8(row.note);
        interaction.noteText = note; // as the note dialog will give it, for the expected body
        const QString body = mailProgramBody(composeMessage(cx), note, gameBlockForOpponent(game));
        send(note);

        EXPECT_EQ(screen.statusMessage, "The message was handed to your mail program.")
            << row.title;
        QStringList args = QString::fromUtf8(readFile(received)).split(QChar(0));
        args.removeLast();
        const QMultiMap<QString, QString> fields = fieldsReceived(args);
        const QStringList expectedFields = *row.recipient
                                               ? QStringList{"attach", "body", "subject", "to"}
                                               : QStringList{"attach", "body", "subject"};
        EXPECT_EQ(fields.uniqueKeys(), expectedFields) << row.client << " " << row.title;
        EXPECT_EQ(fields.values("to"),
                  *row.recipient ? QStringList{QString::fromUtf8(row.recipient)} : QStringList())
            << row.client << " " << row.title;
        EXPECT_EQ(fields.values("subject"), QStringList{game.record.title}) << row.client;
        EXPECT_EQ(fields.values("body"), QStringList{body}) << row.client << " " << row.title;
        const QStringList attached = fields.values("attach");
        ASSERT_EQ(attached.size(), 1) << row.client << " " << row.title;
        EXPECT_EQ(QFileInfo(attached[0]).fileName(), QString::fromUtf8(row.file)) << row.title;
        GameRecord sent;
        EXPECT_TRUE(readGameFile(readFile(attached[0]), sent).valid) << row.title;
        EXPECT_EQ(sent.moves, game.record.moves) << row.title;
    }
    for (qsizetype i = 0; i < variables.size(); ++i) {
        if (saved[i].isNull())
            qunsetenv(variables[i].toLatin1());
        else
            qputenv(variables[i].toLatin1(), saved[i]);
    }
}

// The attachment outlives the program in the user's cache, in a folder of its own for each send
// and private to the user; folders older than two weeks go at the next send.
TEST_F(MailProgram, AttachmentsStayInTheCacheForTwoWeeks)
{
    const QString outgoing = scratch.path("cache/zugpost/outgoing");
    const auto makeOld = [&outgoing](const char* name, int days) {
        const QString folder = outgoing + u'/' + QLatin1String(name);
        QDir().mkpath(folder);
        writeFile(folder + "/Club game.zgp", "old");
        const time_t then = time(nullptr) - days * 24 * 3600;
        const timespec times[2] = {{then, 0}, {then, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, folder.toLocal8Bit().constData(), times, 0), 0);
    };
    makeOld("fortnight", 15);
    makeOld("week", 7);

    send("Your move.");
    send("Your move, again.");

    const QStringList args = arguments();
    const QString attachment = args.value(args.indexOf("--attach") + 1);
    EXPECT_EQ(QFileInfo(QFileInfo(attachment).absolutePath()).absolutePath(), outgoing);
    EXPECT_TRUE(QFileInfo::exists(attachment));
    struct stat mode {};
    ASSERT_EQ(stat(outgoing.toLocal8Bit().constData(), &mode), 0);
    EXPECT_EQ(mode.st_mode & 0777, 0700u);
    QStringList kept = QDir(outgoing).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    EXPECT_EQ(kept.size(), 3); // the week-old draft's and one for each send
    EXPECT_TRUE(kept.contains("week"));
    EXPECT_FALSE(kept.contains("fortnight"));
}

// The method travels with the game: saved as 3 and read back as 3.
TEST_F(MailProgram, MethodIsSavedWithTheGame)
{
    const QString path = scratch.path("game.zgp");
    ASSERT_TRUE(saveGame(cx, path));
    EXPECT_TRUE(readFile(path).contains("\r\n3,\"peter@example.net\","));
    GameRecord opened;
    const GameFileReading reading = readGameFile(readFile(path), opened);
    EXPECT_TRUE(reading.mailOptionsRead);
    EXPECT_EQ(opened.mailOptions.mailMethod, MailMethod::MailProgram);
}
