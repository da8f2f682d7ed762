include(mail/delivery_tests.cmake OPTIONAL)
