zugpost_add_tests(rules_tests rules/judge_test.cpp rules/chess_test.cpp)
