zugpost_add_tests(rules_tests rules/movement_test.cpp rules/move_execution_test.cpp)
zugpost_add_tests(rules_widget_tests rules/window_input_test.cpp WIDGETS)
zugpost_add_tests(chess_tests rules/chess_test.cpp)
