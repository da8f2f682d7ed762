target_sources(zugpost_delivery PRIVATE
    src/delivery/server_connection.h src/delivery/server_connection.cpp
    src/delivery/smtp_session.h src/delivery/smtp_session.cpp
    src/delivery/imap_protocol.h src/delivery/imap_protocol.cpp
    src/delivery/imap_session.h src/delivery/imap_session.cpp
    src/delivery/desktop_keyring.h src/delivery/desktop_keyring.cpp
    src/delivery/secret_service.h src/delivery/secret_service.cpp
    src/delivery/direct_delivery.h src/delivery/direct_delivery.cpp
    src/delivery/delivery_module.h src/delivery/delivery_module.cpp)
# The Secret Service is asked over D-Bus what the keyring library does not tell.
target_link_libraries(zugpost_delivery PUBLIC Qt6::DBus)
# Without the keyring library a password is asked once a run and kept in memory only.
if(Qt6Keychain_FOUND)
    target_link_libraries(zugpost_delivery PUBLIC Qt6Keychain::Qt6Keychain)
    target_compile_definitions(zugpost_delivery PRIVATE ZUGPOST_WITH_KEYCHAIN)
endif()
