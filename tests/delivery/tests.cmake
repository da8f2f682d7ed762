zugpost_add_tests(imap_protocol_tests delivery/imap_protocol_test.cpp)
# Against one dovecot for all its cases.
zugpost_add_tests(imap_dovecot_tests ONE_PROCESS
    delivery/imap_fetch_test.cpp
    delivery/imap_test_server.h delivery/imap_test_server.cpp)
# On a session bus of its own, with a stand-in for the desktop's Secret Service.
zugpost_add_tests(secret_service_tests delivery/secret_service_test.cpp)
