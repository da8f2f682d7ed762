#include "board_fixture.h"
#include "files/game_file.h"
#include "files/game_format.h"
#include "mail/mail_program.h"
#include "mail/mail_send.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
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

} // namespace

// The call: each value its own argument; the game attached as it would arrive by mail.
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
         "M\u00fcller \u2013 Schach, Runde 3.zgp"},
        {"--body=evil", "-rf /", "-peter@example.net", "body=evil.zgp"},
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
        ASSERT_GE(args.size(), 7) << row.title;
        EXPECT_EQ(args.mid(0, 3),
                  QStringList({"--utf8", "--subject", QString::fromUtf8(row.title)}))
            << row.title;
        EXPECT_EQ(args[3], "--body");
        EXPECT_TRUE(args[4].startsWith(QString::fromUtf8(row.note).replace("\r\n", "\n") + "\n"))
            << args[4].toStdString();
        EXPECT_FALSE(args[4].contains(u'\r'));
        EXPECT_TRUE(args[4].contains("\"zugpost file starts here:\"\n"));
        EXPECT_EQ(args[5], "--attach");
        EXPECT_EQ(QFileInfo(args[6]).fileName(), QString::fromUtf8(row.file)) << row.title;
        EXPECT_EQ(args.mid(7), *row.recipient
                                   ? QStringList({"mailto:" + QString::fromUtf8(row.recipient)})
                                   : QStringList())
            << row.title;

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
    for (int i = 0; i < 210; ++i)
        playMoves(cx, "g1f3 g8f6 f3g1 f6g8");
    send("Your move.");
    QString body = arguments().value(4);
    EXPECT_LE(body.toUtf8().size(), kMaxMailProgramBody);
    EXPECT_TRUE(body.startsWith("Your move.\n\n(The whole game, with its move list, is in the "
                                "attached file.)\n\n\"zugpost file starts here:\""))
        << body.left(200).toStdString();
    EXPECT_TRUE(body.endsWith("\"zugpost file ends here:\"\n"));

    send(QString(40000, u'x'));
    body = arguments().value(4);
    EXPECT_LE(body.toUtf8().size(), kMaxMailProgramBody);
    EXPECT_TRUE(body.endsWith("\n\n(The whole game, with its move list, is in the attached "
                              "file.)\n"));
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

// A recipient or title with a line break is refused before anything starts, as for SMTP.
TEST_F(MailProgram, LineBreaksAreRefusedBeforeTheMailProgramStarts)
{
    game.record.mailOptions.mailTo = "peter@example.net\nbcc=eve@example.com";
    send("Hi");
    EXPECT_TRUE(shell.messages().last().endsWith("\n212 - Destination e-mail address is invalid."));
    game.record.title = "Club\rgame";
    game.record.mailOptions.mailTo = "peter@example.net";
    send("Hi");
    EXPECT_TRUE(shell.messages().last().endsWith("\n214 - Cannot send e-mail data."));
    EXPECT_TRUE(shell.calls.filter("runProgram").isEmpty());
}

// The real xdg-email takes the call as we make it, a title that looks like an option included:
// its hook (the way a desktop plugs in its mail program) gets one mailto: URL with each part.
TEST_F(MailProgram, RealXdgEmailTakesTheCall)
{
    QFile::remove(stub());
    const QString hook = scratch.path("bin/xdg-email-hook.sh");
    writeFile(hook, "#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/url\"\n");
    QFile::setPermissions(hook, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    game.record.title = "--attach /etc/passwd";
    game.record.mailOptions.mailTo = "-peter@example.net";
    playMoves(cx, "e2e4");
    send("Gr\u00fc\u00dfe");

    EXPECT_EQ(screen.statusMessage, "The message was handed to your mail program.");
    const QString url = QString::fromUtf8(readFile(scratch.path("bin/url")));
    EXPECT_TRUE(url.startsWith("mailto:-peter@example.net?")) << url.toStdString();
    EXPECT_TRUE(url.contains("?subject=--attach%20/etc/passwd&body=")) << url.toStdString();
    EXPECT_TRUE(url.contains("body=Gr%C3%BC%C3%9Fe%0D%0A")) << url.toStdString();
    EXPECT_EQ(url.count("&attach="), 1);
    EXPECT_TRUE(url.contains(QRegularExpression("&attach=/[^&]*/attach%20-etc-passwd\\.zgp$")))
        << url.toStdString();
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
