zugpost_add_tests(notation_tests notation/notation_test.cpp notation/move_list_test.cpp
    notation/replay_test.cpp notation/move_execution_test.cpp notation/status_test.cpp
    notation/pgn_test.cpp notation/chess_entry_test.cpp)
# Outside readers of the exported games. scripts/setup.sh installs pgn-extract and node and
# puts chess.js into the build folder.
find_program(ZUGPOST_NODE NAMES node nodejs)
find_program(ZUGPOST_PGN_EXTRACT NAMES pgn-extract PATHS /usr/games)
zugpost_add_tests(pgn_outside_tests notation/pgn_outside_test.cpp)
target_compile_definitions(pgn_outside_tests PRIVATE
    ZUGPOST_NODE="${ZUGPOST_NODE}"
    ZUGPOST_PGN_EXTRACT="${ZUGPOST_PGN_EXTRACT}"
    ZUGPOST_CHESS_JS="${CMAKE_BINARY_DIR}/node/node_modules/chess.js")
