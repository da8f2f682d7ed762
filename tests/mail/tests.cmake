include(mail/delivery_tests.cmake OPTIONAL)
include(mail/composition_tests.cmake OPTIONAL)
