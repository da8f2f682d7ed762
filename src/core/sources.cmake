target_sources(zugpost_logic PRIVATE
    src/core/piece.h src/core/piece.cpp
    src/core/game_record.h src/core/game_record.cpp
    src/core/cells.h src/core/cells.cpp
    src/core/game.h
    src/core/interaction.h
    src/core/mail_values.h src/core/mail_values.cpp
    src/core/window_values.h src/core/window_values.cpp
    src/core/screen.h src/core/screen.cpp
    src/core/shell.h
    src/core/delivery.h
    src/core/smtp_values.h
    src/core/imap_values.h
    src/core/context.h
    src/core/text_rules.h src/core/text_rules.cpp
    src/core/mail_address.h src/core/mail_address.cpp
    src/core/report_error.h src/core/report_error.cpp
    src/core/text_codec.h src/core/text_codec.cpp
    src/core/whole_file.h src/core/whole_file.cpp
    src/core/board_setup.h src/core/board_setup.cpp)
