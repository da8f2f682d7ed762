zugpost_add_tests(imap_protocol_tests delivery/imap_protocol_test.cpp)
# Against one dovecot for all its cases.
zugpost_add_tests(imap_dovecot_tests ONE_PROCESS
    delivery/imap_fetch_test.cpp
    delivery/imap_test_server.h delivery/imap_test_server.cpp)
