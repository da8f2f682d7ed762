target_sources(zugpost_logic PRIVATE
    src/mail/compose.h src/mail/compose.cpp
    src/mail/error_codes.h src/mail/error_codes.cpp
    src/mail/smtp_request.h src/mail/smtp_request.cpp
    src/mail/smtp_message.h src/mail/smtp_message.cpp
    src/mail/send_internet_mail.h src/mail/send_internet_mail.cpp
    src/mail/mail_program.h src/mail/mail_program.cpp
    src/mail/mail_send.h src/mail/mail_send.cpp)
