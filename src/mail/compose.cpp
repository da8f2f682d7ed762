/*
 * Builds the outgoing mail text of a game from an opening (announcements and note), a move list, a
 * drawn board and the game block. composeMessage joins them in that order; the parts after the
 * opening appear only when the game's mail options ask for them. Lines built here end in CR LF,
 * and withLineFeeds turns a finished message to LF for other programs.
 */
#include "mail/compose.h"

#include "files/game_format.h"
#include "notation/endings.h"

namespace zugpost {

namespace {

QString squareText(const Game& game, int cell)
{
    if (const Occupant& piece = game.board[cell].piece)
        return pieceLetter(*piece) + u' ';
    // Cell 0 is a8: row 0 plus column 0 is even, so light; cell 1, b8, is odd, so dark.
    const int row = cell / 8;
    const int column = cell % 8;
    return (row + column) % 2 == 0 ? QStringLiteral("- ") : QStringLiteral("= ");
}

} // namespace

QString withLineFeeds(QString message)
{
    return message.replace(kMailLineEnd, QStringLiteral("\n"));
}

QString textMoveList(Context& cx)
{
    QString text = kMailLineEnd;
    for (const QString& line : cx.screen.moveList)
        text += line + kMailLineEnd;
    return text + kMailLineEnd;
}

QString textBoard(Context& cx)
{
    const bool blackSide = cx.game.record.sidePlayed == Side::Black;
    const QString files =
        blackSide ? QStringLiteral("     h g f e d c b a") : QStringLiteral("     a b c d e f g h");
    const QString edge = QStringLiteral("   +-----------------+");

    QString text = files + kMailLineEnd + edge + kMailLineEnd;
    for (int line = 0; line < 8; ++line) {
        // From Black's side the cells run from 63 down to 0, so the top line is rank 1.
        const int rank = blackSide ? line + 1 : 8 - line;
        const QString digit = QString::number(rank);
        text += u' ' + digit + QStringLiteral(" | ");
        for (int i = 0; i < 8; ++i) {
            const int cell = blackSide ? 63 - (8 * line + i) : 8 * line + i;
            text += squareText(cx.game, cell);
        }
        text += QStringLiteral("| ") + digit + kMailLineEnd;
    }
    text += edge + kMailLineEnd + files + kMailLineEnd;
    if (blackSide)
        text += kMailLineEnd;
    return text;
}

QString gameBlockForOpponent(const Game& game)
{
    // Works on a copy, so the user's own record keeps its title, side and mail options.
    GameRecord theirs = game.record;
    theirs.title = fileSafeText(theirs.title);
    theirs.sidePlayed = opponentOf(theirs.sidePlayed);
    MailOptionsValues& options = theirs.mailOptions;
    options.mailMethod = MailMethod::Smtp;
    options.mailTo = game.mailSetup.userAddress;
    options.mailFile.clear();
    options.launchAfterSend = false;
    options.launchApp.clear();
    return QString::fromUtf8(gameFileText(theirs));
}

QString messageOpening(Context& cx)
{
    const QStringList said = announcement(cx.game.record);
    // With nothing announced, the note opens the message with no empty line before it.
    const QString words =
        said.isEmpty() ? QString() : said.join(kMailLineEnd) + kMailLineEnd + kMailLineEnd;
    return words + cx.interaction.noteText;
}

QString composeMessage(Context& cx)
{
    const MailOptionsValues& options = cx.game.record.mailOptions;
    QString message = messageOpening(cx) + kMailLineEnd;
    if (options.includeMoveList)
        message += textMoveList(cx);
    if (options.includeBoard)
        message += textBoard(cx);
    if (options.includeData)
        message += kMailLineEnd + gameBlockForOpponent(cx.game);
    return message;
}

} // namespace zugpost
