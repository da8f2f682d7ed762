target_sources(zugpost_logic PRIVATE
    src/settings/settings_file.h src/settings/settings_file.cpp
    src/settings/mail_settings.h src/settings/mail_settings.cpp
    src/settings/mail_commands.h src/settings/mail_commands.cpp)
