// Our exported games as two independent PGN readers see them: pgn-extract must take every
// game without a word on its error output, and chess.js must reach the position we reached.
#include "pgn_games.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <ostream>

using namespace zugpost;
using namespace zugpost::test;

namespace {

struct ToolRun {
    int exitCode = -1;
    QString out, err;
};

ToolRun run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    ToolRun r;
    if (!p.waitForStarted(10000)) {
        r.err = QStringLiteral("could not start %1").arg(program);
        return r;
    }
    p.waitForFinished(30000);
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// chess.js names an en passant square only when a capture there is legal.
QString firstFourFieldsAsChessJs(const ChessPosition& pos)
{
    QStringList fields = pos.fen().split(u' ').mid(0, 4);
    bool capturable = false;
    for (const ChessMove& m : legalMoves(pos))
        capturable = capturable || (m.to == pos.enPassant &&
                                    QChar(QLatin1Char(pos.squares[m.from])).toUpper() == u'P');
    if (!capturable)
        fields[3] = QStringLiteral("-");
    return fields.join(u' ');
}

class OutsideReaders : public ::testing::TestWithParam<RecordGame> {
protected:
    // Checked in every test, so that a missing reader fails each one instead of skipping it.
    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo(ZUGPOST_PGN_EXTRACT).isExecutable())
            << "pgn-extract is missing (" << ZUGPOST_PGN_EXTRACT
            << "): scripts/setup.sh installs it";
        ASSERT_TRUE(QFileInfo(ZUGPOST_NODE).isExecutable())
            << "node is missing (" << ZUGPOST_NODE << "): scripts/setup.sh installs it";
        ASSERT_TRUE(QFileInfo::exists(ZUGPOST_CHESS_JS "/package.json"))
            << "chess.js is missing in " << ZUGPOST_CHESS_JS
            << ": configuring installs it there with npm (its warning says what failed)";
        ASSERT_TRUE(dir.isValid());
        text = exportedPgn(GetParam(), &ex);
        file = dir.filePath(QStringLiteral("game.pgn"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }

    QTemporaryDir dir;
    RecordExport ex;
    QString text, file;
};

TEST_P(OutsideReaders, PgnExtractAcceptsTheGame)
{
    const QString out = dir.filePath(QStringLiteral("out.pgn"));
    const ToolRun r = run(ZUGPOST_PGN_EXTRACT, {"-s", "-o", out, file});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, QString()) << text.toStdString();
    // It writes back only the games it read through to their end.
    QFile written(out);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString back = QString::fromUtf8(written.readAll()).simplified();
    EXPECT_TRUE(back.contains(QStringLiteral("[Event \"%1\"]").arg(GetParam().name)));
    EXPECT_TRUE(back.endsWith(u' ' + ex.result)) << back.toStdString();
    EXPECT_TRUE(back.contains(u' ' + ex.san.back() + u' ')) << back.toStdString();
}

TEST_P(OutsideReaders, ChessJsReachesOurPosition)
{
    const ToolRun r =
        run(ZUGPOST_NODE, {ZUGPOST_TEST_SCRIPTS "/chess_js_fen.js", ZUGPOST_CHESS_JS, file});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << text.toStdString();
    const QStringList theirs = r.out.trimmed().split(u' ');
    ASSERT_GE(theirs.size(), 4) << r.out.toStdString();
    EXPECT_EQ(theirs.mid(0, 4).join(u' '), firstFourFieldsAsChessJs(ex.final));
}

INSTANTIATE_TEST_SUITE_P(Pgn, OutsideReaders, ::testing::ValuesIn(kRecordGames),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
