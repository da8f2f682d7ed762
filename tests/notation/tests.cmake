zugpost_add_tests(notation_tests notation/notation_test.cpp notation/move_list_test.cpp
    notation/replay_test.cpp notation/move_execution_test.cpp notation/status_test.cpp)
