/*
 * Brings times to the form the record keeps and derives a game's score, and the text for it, from
 * its ending and the side in `by`.
 */
#include "core/game_record.h"

namespace zugpost {

QDateTime recordedTime(const QDateTime& time)
{
    const QDateTime utc = time.toUTC();
    // Without the cut, a time would differ from itself once read back from a file: 12:00:05.730
    // becomes 12:00:05.000.
    return utc.addMSecs(-utc.time().msec());
}

Score scoreOf(const GameResult& result)
{
    const Score win = result.by == Side::White ? Score::WhiteWins : Score::BlackWins;
    switch (result.ending) {
    case Ending::Checkmate:
    case Ending::TimeForfeit:
        return win;
    case Ending::Resignation:
        // Here `by` names the loser, so the score is turned round: White resigning gives 0-1.
        return result.by == Side::White ? Score::BlackWins : Score::WhiteWins;
    case Ending::Stalemate:
    case Ending::InsufficientMaterial:
    case Ending::AgreedDraw:
    case Ending::Repetition:
    case Ending::FiftyMoves:
        return Score::Draw;
    }
    return Score::Draw;
}

QString scoreText(Score score)
{
    switch (score) {
    case Score::WhiteWins:
        return QStringLiteral("1-0");
    case Score::BlackWins:
        return QStringLiteral("0-1");
    case Score::Draw:
        return QStringLiteral("1/2-1/2");
    }
    return QString();
}

} // namespace zugpost
