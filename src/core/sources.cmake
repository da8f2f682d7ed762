target_sources(zugpost_logic PRIVATE
    src/core/game.h src/core/game.cpp
    src/core/screen.h src/core/screen.cpp
    src/core/shell.h
    src/core/context.h
    src/core/board_setup.h src/core/board_setup.cpp)
