target_sources(zugpost_ui PRIVATE
    src/mail/password_store.h src/mail/password_store.cpp)
