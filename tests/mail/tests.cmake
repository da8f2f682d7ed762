include(mail/delivery_tests.cmake OPTIONAL)
include(mail/composition_tests.cmake OPTIONAL)
zugpost_add_tests(mail_header_regression_tests mail/long_header_regression_test.cpp)
