// Loads a PGN file with chess.js and prints the position after its last move as FEN.
// Usage: node chess_js_fen.js CHESS_JS_DIR FILE; a file chess.js refuses ends with an error.
'use strict';
const fs = require('fs');
const path = require('path');

const { Chess } = require(path.resolve(process.argv[2]));
const chess = new Chess();
chess.loadPgn(fs.readFileSync(process.argv[3], 'utf8'));
console.log(chess.fen());
