target_sources(zugpost_logic PRIVATE
    src/settings/profile.h src/settings/profile.cpp
    src/settings/mail_settings.h src/settings/mail_settings.cpp
    src/settings/mail_commands.h src/settings/mail_commands.cpp)
