zugpost_add_tests(core_tests core/board_setup_test.cpp
    core/piece_test.cpp core/report_error_test.cpp core/mail_address_test.cpp)
