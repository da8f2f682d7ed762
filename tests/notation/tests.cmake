zugpost_add_tests(notation_tests notation/notation_test.cpp notation/move_list_test.cpp
    notation/replay_test.cpp notation/move_execution_test.cpp notation/status_test.cpp
    notation/pgn_test.cpp notation/chess_entry_test.cpp notation/board_marks_test.cpp
    notation/endings_test.cpp notation/time_control_test.cpp)
# Outside readers of the exported games: pgn-extract and node (Debian packages, in
# scripts/packages.txt), and chess.js, pinned, which configuring puts into the build folder with
# npm, unless ZUGPOST_CHESS_JS names a copy of it elsewhere. What is missing is named here, and
# the tests then fail saying what they miss.
find_program(ZUGPOST_NODE NAMES node nodejs)
find_program(ZUGPOST_PGN_EXTRACT NAMES pgn-extract PATHS /usr/games)
set(chess_js_version 1.4.0)
set(chess_js_here ${CMAKE_BINARY_DIR}/node/node_modules/chess.js)
set(ZUGPOST_CHESS_JS ${chess_js_here} CACHE PATH "A folder holding chess.js ${chess_js_version}")
set(chess_js_package ${ZUGPOST_CHESS_JS}/package.json)
if(EXISTS ${chess_js_package})
    file(READ ${chess_js_package} chess_js_found)
    string(JSON chess_js_found ERROR_VARIABLE chess_js_unreadable GET "${chess_js_found}" version)
endif()
if(NOT chess_js_found STREQUAL chess_js_version AND ZUGPOST_CHESS_JS STREQUAL chess_js_here)
    find_program(ZUGPOST_NPM npm)
    if(ZUGPOST_NPM)
        message(STATUS "Installing chess.js ${chess_js_version} into ${CMAKE_BINARY_DIR}/node")
        execute_process(
            COMMAND ${ZUGPOST_NPM} install --prefix ${CMAKE_BINARY_DIR}/node --no-audit --no-fund
                    chess.js@${chess_js_version}
            RESULT_VARIABLE npm_result OUTPUT_VARIABLE npm_output ERROR_VARIABLE npm_output
            TIMEOUT 300)
        if(npm_result EQUAL 0)
            set(chess_js_found ${chess_js_version})
        else()
            message(WARNING "npm could not install chess.js ${chess_js_version}:\n${npm_output}")
        endif()
    endif()
endif()
set(outside_missing)
if(NOT ZUGPOST_PGN_EXTRACT)
    list(APPEND outside_missing "pgn-extract (Debian package pgn-extract)")
endif()
if(NOT ZUGPOST_NODE)
    list(APPEND outside_missing "node (Debian package nodejs)")
endif()
if(NOT chess_js_found STREQUAL chess_js_version)
    if(ZUGPOST_CHESS_JS STREQUAL chess_js_here AND NOT ZUGPOST_NPM)
        list(APPEND outside_missing
             "npm (Debian package npm), which installs chess.js ${chess_js_version}")
    else()
        list(APPEND outside_missing "chess.js ${chess_js_version} in ${ZUGPOST_CHESS_JS}")
    endif()
endif()
if(outside_missing)
    list(JOIN outside_missing "\n  " outside_missing)
    message(WARNING "The tests that read our PGN with outside readers (OutsideReaders.*) will "
                    "fail. Missing:\n  ${outside_missing}")
endif()
zugpost_add_tests(pgn_outside_tests notation/pgn_outside_test.cpp)
target_compile_definitions(pgn_outside_tests PRIVATE
    ZUGPOST_NODE="${ZUGPOST_NODE}"
    ZUGPOST_PGN_EXTRACT="${ZUGPOST_PGN_EXTRACT}"
    ZUGPOST_CHESS_JS="${ZUGPOST_CHESS_JS}")
