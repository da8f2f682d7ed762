target_sources(zugpost_logic PRIVATE
    src/mail/error_codes.h src/mail/error_codes.cpp
    src/mail/smtp_request.h src/mail/smtp_request.cpp
    src/mail/smtp_message.h src/mail/smtp_message.cpp
    src/mail/smtp_session.h src/mail/smtp_session.cpp
    src/mail/send_internet_mail.h src/mail/send_internet_mail.cpp)
target_sources(zugpost_ui PRIVATE
    src/mail/password_store.h src/mail/password_store.cpp)
# Without the keyring library a password is asked once a run and kept in memory only.
if(Qt6Keychain_FOUND)
    target_link_libraries(zugpost_ui PRIVATE Qt6Keychain::Qt6Keychain)
    target_compile_definitions(zugpost_ui PRIVATE ZUGPOST_WITH_KEYCHAIN)
endif()
