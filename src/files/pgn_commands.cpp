#include "files/pgn_commands.h"

#include "core/board_setup.h"
#include "core/report_error.h"
#include "core/text_codec.h"
#include "core/whole_file.h"
#include "files/file_commands.h"
#include "files/game_format.h"
#include "files/games_folder.h"
#include "notation/endings.h"
#include "notation/pgn.h"
#include "notation/replay.h"
#include "notation/time_control.h"

#include <QCoreApplication>

namespace zugpost {

namespace {

QString pgnFilter()
{
    return QStringLiteral("PGN (*.pgn)|*.pgn|") + QCoreApplication::translate("Files", "All") +
           QStringLiteral(" (*.*)|*.*");
}
constexpr qint64 kMaxPgnFileSize = 64 * 1024 * 1024;
// Larger files and longer games than these take long enough to be read behind a window with
// Cancel; smaller ones are read before such a window would show.
constexpr qsizetype kReadApartChars = 1024 * 1024;
constexpr qsizetype kPlayApartHalfMoves = 2000;

void tellProblem(Context& cx, const QString& text)
{
    cx.shell.messageBox(text, MsgIcon::Exclamation, MsgButtons::Ok);
}

QString orUnknown(const QString& text)
{
    return text.trimmed().isEmpty() ? QStringLiteral("?") : text.trimmed();
}

// The name a PGN game goes by in a list of the file's games.
QString describe(const PgnGame& game)
{
    QString text = QCoreApplication::translate("Files", "%1 vs %2")
                       .arg(orUnknown(game.tag(QStringLiteral("White"))),
                            orUnknown(game.tag(QStringLiteral("Black"))));
    const QString event = game.tag(QStringLiteral("Event"));
    const QString date = game.tag(QStringLiteral("Date"));
    if (!event.isEmpty() && event != QLatin1String("?"))
        text += QStringLiteral(", ") + event;
    if (!date.isEmpty() && !date.startsWith(QLatin1String("?")))
        text += QStringLiteral(", ") + date;
    return text;
}

// The chosen game of the file, or none after a message. Games that cannot be read are named
// with the reason beside the choice of the others.
std::optional<PgnGame> chooseGame(Context& cx, const QString& path, const PgnReadResult& read)
{
    if (read.games.isEmpty()) {
        if (read.faults.isEmpty()) {
            tellProblem(
                cx, QCoreApplication::translate("Files", "\"%1\" holds no PGN game.").arg(path));
        } else {
            const PgnFault& first = read.faults.first();
            tellProblem(cx,
                        QCoreApplication::translate("Files", "\"%1\" is no PGN file: line %2: %3.")
                            .arg(path, QString::number(first.line), first.what));
        }
        return std::nullopt;
    }
    if (read.games.size() == 1 && read.faults.isEmpty())
        return read.games.first();
    QString question =
        read.faults.isEmpty()
            ? QCoreApplication::translate("Files",
                                          "The file holds %1 games. Which one do you want?")
                  .arg(read.games.size())
            : QCoreApplication::translate(
                  "Files", "The file holds %1 games that can be read. Which one do you want?")
                  .arg(read.games.size());
    for (const PgnFault& f : read.faults)
        question += u'\n' + QCoreApplication::translate(
                                "Files", "The game %1 (line %2) cannot be read: line %3: %4.")
                                .arg(describe(f.game), QString::number(f.game.line),
                                     QString::number(f.line), f.what);
    QStringList names;
    for (const PgnGame& g : read.games)
        names << describe(g);
    const std::optional<int> chosen = cx.shell.chooseItem(question, names);
    if (!chosen || *chosen < 0 || *chosen >= read.games.size())
        return std::nullopt;
    return read.games.at(*chosen);
}

// The results that a mate on the board contradicts, as the file gives them; empty when none
// does.
QString contradictedResult(const PgnGame& game, const ChessPosition& final)
{
    if (chessStatus(final) != ChessStatus::Checkmate)
        return QString();
    const QString won = final.side == Side::White ? QStringLiteral("0-1") : QStringLiteral("1-0");
    QString tag = game.tag(QStringLiteral("Result")).trimmed();
    tag.replace(QChar(0x2013), u'-');
    for (const QString& result : {game.result, tag})
        if (result == QLatin1String("1-0") || result == QLatin1String("0-1") ||
            result == QLatin1String("1/2-1/2"))
            if (result != won)
                return result;
    return QString();
}

// The dates and the result a PGN game gives, taken into the record rebuilt from its moves. A
// result the position gives (a mate) stands; a decisive one is a resignation unless the game
// was lost on time, and a draw is the one the position allows to claim, else an agreed one.
void takeDatesAndResult(GameRecord& record, const PgnGame& pgn)
{
    const int n = record.halfMoveCount();
    for (int i = 1; i <= n; ++i)
        readDatesComment(pgn.moveComments.value(i - 1), record.halfMove(i));
    settleRecordedGame(record);
    if (record.result || pgn.result == QLatin1String("*"))
        return;
    const Side toMove = n % 2 == 0 ? Side::White : Side::Black;
    if (pgn.result == QLatin1String("1/2-1/2")) {
        record.result =
            GameResult{drawClaim(record).ending.value_or(Ending::AgreedDraw), toMove, n};
        return;
    }
    const Side winner = pgn.result == QLatin1String("1-0") ? Side::White : Side::Black;
    record.result = pgn.tag(QStringLiteral("Termination")) == QLatin1String("time forfeit")
                        ? GameResult{Ending::TimeForfeit, winner, n}
                        : GameResult{Ending::Resignation, opponentOf(winner), n};
}

} // namespace

QString pgnOfGame(const Game& game, const QDateTime& now)
{
    const GameRecord& record = game.record;
    const RecordExport ex = exportRecord(ChessPosition::start(), recordedMoves(record));
    // Both players are named alike: by their names when both are known, else by their
    // addresses (a name only where there is no address).
    const MailSetupValues& me = game.mailSetup;
    const bool byName = !me.userName.trimmed().isEmpty() && !game.opponentName.trimmed().isEmpty();
    const auto named = [byName](const QString& name, const QString& address) {
        return orUnknown(byName || address.trimmed().isEmpty() ? name : address);
    };
    const QString user = named(me.userName, me.userAddress);
    const QString opponent = named(game.opponentName, record.mailOptions.mailTo);
    const bool userIsWhite = record.sidePlayed == Side::White;
    // The game began with its first move; a game without dates takes the day of the export.
    const QDateTime begun = record.halfMoveCount() > 0 ? record.halfMove(1).madeAt : QDateTime();
    const QDate date = begun.isValid() ? localTime(begun, now).date() : now.date();
    const QString result = record.result ? scoreText(scoreOf(*record.result)) : ex.result;
    const QString termination = !record.result && result == QLatin1String("*")
                                    ? QStringLiteral("unterminated")
                                : record.result && record.result->ending == Ending::TimeForfeit
                                    ? QStringLiteral("time forfeit")
                                    : QStringLiteral("normal");
    PgnGame pgn;
    pgn.tags = {{QStringLiteral("Event"), orUnknown(record.title)},
                {QStringLiteral("Site"), QStringLiteral("?")},
                {QStringLiteral("Date"), date.toString(QStringLiteral("yyyy.MM.dd"))},
                {QStringLiteral("Round"), QStringLiteral("-")},
                {QStringLiteral("White"), userIsWhite ? user : opponent},
                {QStringLiteral("Black"), userIsWhite ? opponent : user},
                {QStringLiteral("Result"), result},
                {QStringLiteral("Termination"), termination},
                {QStringLiteral("Mode"), QStringLiteral("EM")}};
    pgn.moves = ex.san;
    for (int i = 0; i < ex.san.size(); ++i)
        pgn.moveComments << datesComment(record.halfMove(i + 1));
    pgn.result = result;
    pgn.finalComment = ex.comment;
    return writePgn(pgn);
}

void exportPgn(Context& cx)
{
    QString name = proposedFileName(fileSafeText(cx.game.record.title)).trimmed();
    if (name.endsWith(QLatin1String(".zgp"), Qt::CaseInsensitive))
        name.chop(4);
    const std::optional<QString> path = cx.shell.saveFileDialog(
        {pgnFilter(), QStringLiteral("pgn"),
         name.isEmpty() ? QString() : name + QStringLiteral(".pgn"), gamesFolder(cx.shell)});
    if (!path || path->isEmpty())
        return;
    const QString failure = writeWholeFile(*path, pgnOfGame(cx.game, cx.shell.now()).toUtf8());
    if (!failure.isEmpty())
        reportError(
            cx.shell,
            QCoreApplication::translate("Files", "Cannot write \"%1\": %2").arg(*path, failure),
            LoggedProcedure::PgnExport);
}

void copyPgn(Context& cx)
{
    if (!cx.shell.setClipboardText(pgnOfGame(cx.game, cx.shell.now())))
        tellProblem(cx, QCoreApplication::translate(
                            "Files", "The game could not be copied to the clipboard."));
}

void importPgn(Context& cx)
{
    if (!askToSaveFirst(cx))
        return;
    const std::optional<QString> path =
        cx.shell.openFileDialog({pgnFilter(), QString(), QString(), gamesFolder(cx.shell)});
    if (!path || path->isEmpty())
        return;
    QByteArray bytes;
    const QString failure = readWholeFile(
        *path, kMaxPgnFileSize, QCoreApplication::translate("Files", "a PGN file"), bytes);
    if (!failure.isEmpty()) {
        reportError(
            cx.shell,
            QCoreApplication::translate("Files", "Cannot read \"%1\": %2").arg(*path, failure),
            LoggedProcedure::PgnImport);
        return;
    }
    const QString text = decodeEightBitText(bytes);
    bytes.clear();

    // A file of many games, and a long game, are read behind a window with Cancel.
    CancelFlag cancel{false};
    PgnReadResult read;
    const auto readGames = [&] { read = readPgn(text, &cancel); };
    if (text.size() > kReadApartChars)
        cx.shell.runInBackground(
            readGames, QCoreApplication::translate("Files", "Reading the PGN file ..."), cancel);
    else
        readGames();
    if (read.cancelled)
        return;
    const std::optional<PgnGame> chosen = chooseGame(cx, *path, read);
    if (!chosen)
        return;

    // A game begins with White's move, so its moves take a row for every two half-moves.
    const qsizetype rows = (chosen->moves.size() + 1) / 2;
    if (rows > kMaxGameRows) {
        tellProblem(cx, QCoreApplication::translate(
                            "Files", "The game was not imported: it has %1 moves, and a game "
                                     "file holds at most %2.")
                            .arg(rows)
                            .arg(kMaxGameRows));
        return;
    }

    const Notation style = cx.game.record.mailOptions.notationStyle;
    PgnImport played;
    ImportedRecord imported;
    const auto readMoves = [&] {
        played = importPgnGame(*chosen, &cancel);
        if (played.ok && played.start == ChessPosition::start())
            imported = recordOfGame(played.moves, chosen->moves, style, &cancel);
    };
    if (chosen->moves.size() > kPlayApartHalfMoves)
        cx.shell.runInBackground(
            readMoves, QCoreApplication::translate("Files", "Importing the game ..."), cancel);
    else
        readMoves();
    if (played.cancelled || imported.cancelled)
        return;
    if (!played.ok) {
        tellProblem(cx, QCoreApplication::translate("Files", "The game was not imported. %1.")
                            .arg(played.error));
        return;
    }
    if (played.start != ChessPosition::start()) {
        tellProblem(cx, QCoreApplication::translate(
                            "Files", "The game was not imported: it does not begin at "
                                     "the start position, and a game of Zugpost "
                                     "always does."));
        return;
    }
    if (imported.refusedIndex >= 0) {
        const int i = imported.refusedIndex;
        tellProblem(cx, QCoreApplication::translate(
                            "Files", "The game was not imported: move %1%2 %3 cannot be "
                                     "made on Zugpost's board.")
                            .arg(QString::number(i / 2 + 1),
                                 i % 2 == 0 ? QStringLiteral(".") : QStringLiteral("..."),
                                 chosen->moves.value(i)));
        return;
    }

    // Built apart and taken over whole, so that a replay that stops (which the movement rules
    // that made the record never let happen) leaves the current game as it was.
    Game built;
    built.mailSetup = cx.game.mailSetup;
    // As after New: the last game's notation, none of its recipient, mail file or program.
    built.record.mailOptions.notationStyle = style;
    built.record.moves = imported.moves;
    Interaction interaction;
    Screen screen;
    Context apart{built, interaction, screen, cx.shell};
    replayGame(apart);
    if (built.record.halfMoveCount() != int(played.moves.size()))
        return;

    takeDatesAndResult(built.record, *chosen);
    built.record.title = fileSafeText(QCoreApplication::translate("Files", "%1 vs %2")
                                          .arg(orUnknown(chosen->tag(QStringLiteral("White"))),
                                               orUnknown(chosen->tag(QStringLiteral("Black")))));
    screen.caption = QStringLiteral("Zugpost");
    screen.menuSaveEnabled = false;
    built.gamePath.clear();
    built.mailOptionsSet = false;
    built.gameModified = true;
    cx.game = built;
    cx.interaction = interaction;
    cx.screen = screen;

    // A result that the mate on the board contradicts is named beside the mate it contradicts.
    const QString contradicted = contradictedResult(*chosen, played.final);
    if (!contradicted.isEmpty())
        cx.screen.statusMessage =
            QCoreApplication::translate(
                "Files", "The result %1 in the file does not agree with the mate on the board.")
                .arg(contradicted);
}

} // namespace zugpost
