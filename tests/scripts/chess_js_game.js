// Loads a PGN file with chess.js and prints, as JSON, the position after its last move (FEN),
// the tags and the comments after the moves, in order.
// Usage: node chess_js_game.js CHESS_JS_DIR FILE; a file chess.js refuses ends with an error.
'use strict';
const fs = require('fs');
const path = require('path');

const { Chess } = require(path.resolve(process.argv[2]));
const chess = new Chess();
chess.loadPgn(fs.readFileSync(process.argv[3], 'utf8'));
console.log(JSON.stringify({
    fen: chess.fen(),
    headers: chess.getHeaders(),
    comments: chess.getComments().map((c) => c.comment),
}));
