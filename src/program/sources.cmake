target_sources(zugpost_logic PRIVATE
    src/program/lifecycle.h src/program/lifecycle.cpp
    src/program/help.h src/program/help.cpp
    src/program/commands.h src/program/commands.cpp)
