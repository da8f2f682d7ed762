target_sources(zugpost_logic PRIVATE
    src/mail/mail_send.h src/mail/mail_send.cpp)
target_sources(zugpost_ui PRIVATE
    src/mail/note_dialog.h src/mail/note_dialog.cpp
    src/mail/password_store.h src/mail/password_store.cpp)
