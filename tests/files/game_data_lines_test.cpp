#include "files/game_format.h"
#include "scratch.h"

#include <QTimeZone>

using namespace zugpost;
using namespace zugpost::test;

namespace {

QDateTime utc(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2027, 1, day), QTime(hour, minute), QTimeZone::utc());
}

// 1. e4 e5 2. Nf3, then Black resigned; White had offered a draw, which Black declined.
GameRecord finishedGame()
{
    GameRecord g;
    g.title = "Club game";
    g.moves.resize(3);
    g.moves[1].half[0] = halfMove(52, 36, "P", "", "False", "e4");
    g.moves[1].half[1] = halfMove(12, 28, "p", "", "False", "e5");
    g.moves[2].half[0] = halfMove(62, 45, "N", "", "False", "Nf3");
    g.moves[2].half[1] = halfMove(-1, 0, "", "", "False", "");
    g.moves[1].half[0].madeAt = utc(5, 10, 15);
    g.moves[1].half[0].arrivedAt = utc(5, 10, 17);
    g.moves[1].half[1].madeAt = utc(7, 21);
    g.moves[1].half[1].arrivedAt = utc(8, 6, 30);
    g.moves[2].half[0].madeAt = utc(9, 12);
    g.mailOptions.mailMethod = MailMethod::File;
    g.mailOptions.mailFile = "game.txt";
    g.mailOptions.includeMoveList = true;
    g.mailOptions.includeBoard = true;
    g.mailOptions.notationStyle = Notation::Algebraic;
    g.result = GameResult{Ending::Resignation, Side::Black, 3};
    g.drawOffer = DrawOffer{Side::White, 1, true};
    g.timeControl = TimeControl{TimeControlKind::MovesInDays, 10, 50, 15, 0, Side::White};
    return g;
}

const QByteArray kFinishedGameFile =
    "\"zugpost file starts here:\"\r\n"
    "\"Club game\"\r\n"
    "0\r\n"
    "2\r\n"
    "52,36,\"P\",\"\",\"False\",\"e4\"\r\n"
    "12,28,\"p\",\"\",\"False\",\"e5\"\r\n"
    "62,45,\"N\",\"\",\"False\",\"Nf3\"\r\n"
    "-1,0,\"\",\"\",\"False\",\"\"\r\n"
    "2,\"\",\"game.txt\",0,\"\",1,1,0,0\r\n"
    "\"Result\",\"1-0\",\"resignation\",\"Black\",3\r\n"
    "\"DrawOffer\",\"White\",1,\"declined\"\r\n"
    "\"TimeControl\",\"moves in days\",10,50,15,0,\"White\"\r\n"
    "\"Dates\",1,\"2027-01-05T10:15:00Z\",\"2027-01-05T10:17:00Z\"\r\n"
    "\"Dates\",2,\"2027-01-07T21:00:00Z\",\"2027-01-08T06:30:00Z\"\r\n"
    "\"Dates\",3,\"2027-01-09T12:00:00Z\",\"\"\r\n"
    "\"zugpost file ends here:\"\r\n";

// The items a copy that knows only the moves and the nine mail options reads, by the format's
// reading rules: items end at a comma or a line end, a quoted item runs to the next quote, and
// nothing after the ninth option is read.
QStringList readByTheOlderRules(const QByteArray& bytes)
{
    const QString text = QString::fromUtf8(bytes);
    QStringList items;
    int pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && text[pos] == u' ')
            ++pos;
        int end = pos;
        QString item;
        if (pos < text.size() && text[pos] == u'"') {
            end = int(text.indexOf(u'"', pos + 1));
            item = text.mid(pos + 1, end - pos - 1);
        }
        while (end < text.size() && text[end] != u',' && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        if (text[pos] != u'"')
            item = text.mid(pos, end - pos);
        items << item;
        pos = end + (text.mid(end, 2) == QLatin1String("\r\n") ? 2 : 1);
    }
    const qsizetype start = items.indexOf(QStringLiteral("zugpost file starts here:"));
    const int rows = items.value(start + 3).toInt();
    return items.mid(start + 1, 3 + 12 * rows + 9);
}

} // namespace

TEST(GameDataLines, StandAfterTheMailOptionsOneLineAKind)
{
    EXPECT_EQ(gameFileText(finishedGame()), kFinishedGameFile);

    GameRecord read;
    const GameFileReading r = readGameFile(kFinishedGameFile, read);
    EXPECT_TRUE(r.problems.isEmpty()) << r.problems.join(" | ").toStdString();
    EXPECT_TRUE(r.mailOptionsRead);
    EXPECT_EQ(read, finishedGame());
}

// A copy that reads only the older format finds the same game in our file; ours finds none of
// the new data in an older file, and no dates.
TEST(GameDataLines, OlderCopiesReadOurFilesAndWeReadTheirs)
{
    GameRecord plain = finishedGame();
    plain.result.reset();
    plain.drawOffer.reset();
    plain.timeControl = TimeControl();
    for (MoveRow& row : plain.moves)
        for (HalfMove& h : row.half)
            h.madeAt = h.arrivedAt = QDateTime();
    const QByteArray older = gameFileText(plain);
    ASSERT_FALSE(older.contains("Dates"));

    const QStringList items = readByTheOlderRules(kFinishedGameFile);
    EXPECT_EQ(items, readByTheOlderRules(older));
    EXPECT_EQ(items.mid(items.size() - 9),
              QStringList({"2", "", "game.txt", "0", "", "1", "1", "0", "0"}));

    GameRecord read = finishedGame(); // whatever the last game held goes
    const GameFileReading r = readGameFile(older, read);
    EXPECT_TRUE(r.problems.isEmpty()) << r.problems.join(" | ").toStdString();
    EXPECT_EQ(read, plain);
    EXPECT_FALSE(read.result || read.drawOffer);
    EXPECT_FALSE(read.halfMove(1).madeAt.isValid());
}

// A line of ours that cannot be read is damage and leaves its data out; the moves, the options
// and the other lines stay. A line a later copy may add is passed by.
TEST(GameDataLines, DamagedLinesAreReportedAndLeftOut)
{
    const struct {
        const char* name;
        const char* from; // replaced in the finished game's file
        const char* to;
        const char* problem; // "" when none is reported
    } rows[] = {
        {"ScoreAgainstTheEnding", "\"1-0\",\"resignation\"", "\"0-1\",\"resignation\"",
         "Line 10: the result reads \"0-1\", yet that ending gives 1-0"},
        {"UnknownEnding", "\"resignation\"", "\"walked away\"",
         "Line 10: how the game ended reads \"walked away\", not checkmate or"},
        {"ResultAfterTheLastMove", "\"Black\",3", "\"Black\",4",
         "Line 10: the half-moves of the result reads \"4\", not a number from 0 to 3"},
        {"OfferWithoutItsState", ",1,\"declined\"", ",1",
         "Line 11: the draw offer line ends before"},
        {"NoDaysInTheTimeControl", "10,50,15", "10,0,15",
         "Line 12: the days of the time control reads \"0\", not a number from 1 to 999"},
        {"TimeWithoutItsZone", "\"2027-01-07T21:00:00Z\"", "\"2027-01-07T21:00:00\"",
         "Line 14: the time a move was made reads \"2027-01-07T21:00:00\", not a date and time in"},
        {"DatesOfNoMove", "\"Dates\",3,", "\"Dates\",4,",
         "Line 15: the half-move of the dates reads \"4\", not a number from 1 to 3"},
        {"ALineOfALaterCopy", "\"Dates\",3,", "\"Rating\",1850\r\n\"Dates\",3,", ""},
    };
    for (const auto& row : rows) {
        QByteArray file = kFinishedGameFile;
        file.replace(row.from, row.to);
        ASSERT_NE(file, kFinishedGameFile) << row.name;
        GameRecord read;
        const GameFileReading r = readGameFile(file, read);
        if (*row.problem) {
            ASSERT_EQ(r.problems.size(), 1)
                << row.name << ": " << r.problems.join(" | ").toStdString();
            EXPECT_TRUE(r.problems[0].startsWith(QString::fromUtf8(row.problem)))
                << row.name << ": " << r.problems[0].toStdString();
        } else {
            EXPECT_TRUE(r.problems.isEmpty()) << row.name;
        }
        EXPECT_TRUE(r.mailOptionsRead) << row.name;
        EXPECT_EQ(read.moves.size(), 3) << row.name;
        EXPECT_EQ(read.mailOptions, finishedGame().mailOptions) << row.name;
        const int readLines = (read.result ? 1 : 0) + (read.drawOffer ? 1 : 0) +
                              (read.timeControl != TimeControl() ? 1 : 0) +
                              (read.halfMove(2).madeAt.isValid() ? 1 : 0) +
                              (read.halfMove(3).madeAt.isValid() ? 1 : 0);
        EXPECT_EQ(readLines, *row.problem ? 4 : 5) << row.name;
    }
}
