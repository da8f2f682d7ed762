target_sources(zugpost_logic PRIVATE
    src/notation/pickup.h src/notation/pickup.cpp
    src/notation/drop.h src/notation/drop.cpp
    src/notation/record.h src/notation/record.cpp
    src/notation/move_list.h src/notation/move_list.cpp
    src/notation/replay.h src/notation/replay.cpp
    src/notation/status.h src/notation/status.cpp
    src/notation/pgn.h src/notation/pgn.cpp)
