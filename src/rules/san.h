#pragma once

#include "rules/chess.h"

namespace zugpost {

// Standard algebraic notation of a legal move in `pos`: "Nbd7", "exd6", "e8=Q+", "O-O-O#".
// Pieces are told apart by file, then rank, then both, among the legal moves only.
QString san(const ChessPosition& pos, const ChessMove& move);

} // namespace zugpost
