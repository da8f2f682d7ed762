target_sources(zugpost_logic PRIVATE
    src/mail/compose.h src/mail/compose.cpp
    src/mail/mail_send.h src/mail/mail_send.cpp)
target_sources(zugpost_ui PRIVATE
    src/mail/note_dialog.h src/mail/note_dialog.cpp)
# Delivery by SMTP: the session, its error table and the password store.
include(src/mail/delivery.cmake)
