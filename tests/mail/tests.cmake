zugpost_add_tests(compose_tests mail/compose_test.cpp mail/mail_send_test.cpp
    mail/long_header_regression_test.cpp mail/mail_program_test.cpp)
include(mail/delivery_tests.cmake)
zugpost_add_tests(inbox_tests mail/inbox_folder_test.cpp)
# Against one dovecot for all its cases.
zugpost_add_tests(inbox_imap_tests ONE_PROCESS mail/inbox_imap_test.cpp
    delivery/imap_test_server.h delivery/imap_test_server.cpp)
target_include_directories(inbox_imap_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/delivery)
