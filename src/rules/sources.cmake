target_sources(zugpost_logic PRIVATE
    src/rules/judge.h src/rules/judge.cpp)
