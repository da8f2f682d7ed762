zugpost_add_tests(rules_tests rules/judge_test.cpp)
