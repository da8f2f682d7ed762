#pragma once

#include "board_fixture.h"
#include "notation/pgn.h"

#include <QStringList>
#include <ostream>

namespace zugpost::test {

// Games given as the gestures of a record ("e2e4 ... b8b0", b0 being the spare square), each
// showing one thing an export must get right.
struct RecordGame {
    const char* name;
    const char* moves;
    const char* shows; // a piece of the exported movetext that proves the point
};

inline const RecordGame kRecordGames[] = {
    {"CastlingBothSides",
     "e2e4 e7e5 g1f3 b8c6 f1c4 g8f6 d2d3 d7d6 c1g5 c8g4 b1c3 d8d7 d1d2 e8c8 "
     "e1g1",
     "7. Qd2 O-O-O 8. O-O *"},
    {"EnPassantBothColours", "e2e4 g8f6 e4e5 d7d5 e5d6 e7d6 g1f3 b7b5 f1e2 b5b4 c2c4 b4c3",
     "3. exd6 exd6 4. Nf3 b5 5. Be2 b4 6. c4 bxc3 *"},
    {"EnPassantTargetAtTheEnd", "e2e4 a7a6 e4e5 d7d5", "2. e5 d5 *"},
    {"DoubleStepAtTheEnd", "d2d4 g8f6 c2c4", "2. c4 *"},
    {"PromotionsWithCaptureBothColours",
     "a2a4 b7b5 a4b5 h7h5 b5b6 h5h4 b6c7 h4h3 c7b8q h3g2 g1f3 g2h1q",
     "5. cxb8=Q hxg2 6. Nf3 gxh1=Q *"},
    {"DisambiguationByFileAndRank", "g1f3 e7e6 f3d4 d7d6 d2d3 g8f6 b1d2 f8e7 d2f3 b8d7",
     "5. N2f3 Nbd7 *"},
    {"Mate", "e2e4 e7e5 f1c4 b8c6 d1h5 g8f6 h5f7", "4. Qxf7# 1-0"},
    {"StoppedBySpareSquare", "e2e4 e7e5 g1f3 b8b0 f1c4",
     "2. Nf3 {2... b8-b0: not allowed in chess (it uses the spare square);"},
};

inline void PrintTo(const RecordGame& g, std::ostream* os)
{
    *os << g.name;
}

inline QVector<RecordedMove> recordOf(const char* moves)
{
    QVector<RecordedMove> out;
    for (const QString& m : QString::fromLatin1(moves).split(u' ', Qt::SkipEmptyParts)) {
        RecordedMove r;
        r.move = {cell(m.left(2)), cell(m.mid(2, 2)), std::nullopt};
        if (m.size() > 4)
            r.move.promotion = kindOfLetter(m.at(4));
        out << r;
    }
    return out;
}

// The game as the export writes it, from the start position.
inline QString exportedPgn(const RecordGame& g, RecordExport* ex = nullptr)
{
    const RecordExport e = exportRecord(ChessPosition::start(), recordOf(g.moves));
    if (ex)
        *ex = e;
    PgnGame pgn;
    pgn.tags = {{"Event", QString::fromLatin1(g.name)}, {"White", "Anna"}, {"Black", "Ben"}};
    pgn.moves = e.san;
    pgn.finalComment = e.comment;
    pgn.result = e.result;
    return writePgn(pgn);
}

} // namespace zugpost::test
