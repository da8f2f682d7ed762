target_sources(zugpost_logic PRIVATE
    src/notation/record.h src/notation/record.cpp
    src/notation/move_list.h src/notation/move_list.cpp
    src/notation/replay.h src/notation/replay.cpp)
target_sources(zugpost_logic PRIVATE
    src/notation/pgn.h src/notation/pgn.cpp)
