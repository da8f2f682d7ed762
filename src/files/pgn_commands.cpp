#include "files/pgn_commands.h"

#include "core/board_setup.h"
#include "core/report_error.h"
#include "core/text_codec.h"
#include "core/whole_file.h"
#include "files/file_commands.h"
#include "files/game_format.h"
#include "files/games_folder.h"
#include "notation/drop.h"
#include "notation/move_list.h"
#include "notation/pgn.h"
#include "notation/pickup.h"
#include "notation/status.h"

#include <QCoreApplication>

namespace zugpost {

namespace {

QString pgnFilter()
{
    return QStringLiteral("PGN (*.pgn)|*.pgn|") + QCoreApplication::translate("Files", "All") +
           QStringLiteral(" (*.*)|*.*");
}
constexpr qint64 kMaxPgnFileSize = 64 * 1024 * 1024;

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

// The chosen game of the file, or none after a message.
std::optional<PgnGame> chooseGame(Context& cx, const QString& path, const QString& text)
{
    const PgnReadResult read = readPgn(text);
    if (read.games.isEmpty()) {
        tellProblem(
            cx, read.ok
                    ? QCoreApplication::translate("Files", "\"%1\" holds no PGN game.").arg(path)
                    : QCoreApplication::translate("Files", "\"%1\" is no PGN file: line %2: %3.")
                          .arg(path, QString::number(read.errorLine), read.error));
        return std::nullopt;
    }
    if (read.games.size() == 1)
        return read.games.first();
    QStringList names;
    for (const PgnGame& g : read.games)
        names << describe(g);
    const std::optional<int> chosen = cx.shell.chooseItem(
        QCoreApplication::translate("Files", "The file holds %1 games. Which one do you want?")
            .arg(read.games.size()),
        names);
    if (!chosen || *chosen < 0 || *chosen >= read.games.size())
        return std::nullopt;
    return read.games.at(*chosen);
}

} // namespace

QString pgnOfGame(const Game& game, const QDate& today)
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
    PgnGame pgn;
    pgn.tags = {{QStringLiteral("Event"), orUnknown(record.title)},
                {QStringLiteral("Site"), QStringLiteral("?")},
                {QStringLiteral("Date"), today.toString(QStringLiteral("yyyy.MM.dd"))},
                {QStringLiteral("Round"), QStringLiteral("-")},
                {QStringLiteral("White"), userIsWhite ? user : opponent},
                {QStringLiteral("Black"), userIsWhite ? opponent : user},
                {QStringLiteral("Result"), ex.result}};
    pgn.moves = ex.san;
    pgn.result = ex.result;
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
    const QString failure = writeWholeFile(*path, pgnOfGame(cx.game, cx.shell.today()).toUtf8());
    if (!failure.isEmpty())
        reportError(
            cx.shell,
            QCoreApplication::translate("Files", "Cannot write \"%1\": %2").arg(*path, failure),
            LoggedProcedure::PgnExport);
}

void copyPgn(Context& cx)
{
    if (!cx.shell.setClipboardText(pgnOfGame(cx.game, cx.shell.today())))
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
    const std::optional<PgnGame> chosen = chooseGame(cx, *path, decodeEightBitText(bytes));
    if (!chosen)
        return;
    const PgnImport played = importPgnGame(*chosen);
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

    // Built apart and taken over whole, so that a move the movement rules refuse leaves the
    // current game as it was.
    Game built;
    built.mailSetup = cx.game.mailSetup;
    // As after New: the last game's notation, none of its recipient, mail file or program.
    built.record.mailOptions.notationStyle = cx.game.record.mailOptions.notationStyle;
    Interaction interaction;
    Screen screen;
    Context apart{built, interaction, screen, cx.shell};
    setUpBoard(apart);
    for (int i = 0; i < played.moves.size(); ++i) {
        const ChessMove& m = played.moves[i];
        const Side side = built.sideToMove;
        pickUp(apart, m.from);
        mouseRelease(apart, m.from, m.to, m.promotion);
        const QString& san = chosen->moves.value(i);
        if (built.sideToMove == side) {
            tellProblem(
                cx, QCoreApplication::translate("Files", "The game was not imported: move %1%2 %3 "
                                                         "cannot be made on Zugpost's board.")
                        .arg(QString::number(i / 2 + 1),
                             i % 2 == 0 ? QStringLiteral(".") : QStringLiteral("..."), san));
            return;
        }
        const bool pgnCheck = san.endsWith(u'+') || san.endsWith(u'#');
        const QString& notation = built.record.moves.last().of(side).notation;
        if (notation.trimmed().endsWith(u'+') != pgnCheck)
            toggleCheckMark(apart);
    }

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
}

} // namespace zugpost
