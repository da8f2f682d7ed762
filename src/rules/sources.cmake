target_sources(zugpost_logic PRIVATE
    src/rules/judge.h src/rules/judge.cpp
    src/rules/chess.h src/rules/chess.cpp
    src/rules/san.h src/rules/san.cpp
    src/rules/typed_move.h src/rules/typed_move.cpp)
