# Sends to servers given on its command line; the network namespace test runs it.
add_executable(smtp_probe mail/smtp_probe.cpp)
target_link_libraries(smtp_probe PRIVATE zugpost_delivery)

zugpost_add_tests(mail_delivery_tests
    mail/smtp_test.cpp
    mail/smtp_delivery_test.cpp
    mail/smtp_netns_test.cpp
    mail/two_homes_test.cpp
    mail/smtp_test_server.h mail/smtp_test_server.cpp)
target_compile_definitions(mail_delivery_tests PRIVATE
    ZUGPOST_SMTP_PROBE="$<TARGET_FILE:smtp_probe>")
add_dependencies(mail_delivery_tests smtp_probe)

