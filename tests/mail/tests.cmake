zugpost_add_tests(compose_tests mail/compose_test.cpp mail/mail_send_test.cpp
    mail/long_header_regression_test.cpp mail/mail_program_test.cpp)
include(mail/delivery_tests.cmake)
zugpost_add_tests(inbox_tests mail/inbox_folder_test.cpp)
