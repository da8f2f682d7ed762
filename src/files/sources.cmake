target_sources(zugpost_logic PRIVATE
    src/files/game_format.h src/files/game_format.cpp
    src/files/text_lines.h
    src/files/mail_reader.h src/files/mail_reader.cpp
    src/files/received_text.h src/files/received_text.cpp
    src/files/mail_folder.h src/files/mail_folder.cpp
    src/files/game_file.h src/files/game_file.cpp
    src/files/file_commands.h src/files/file_commands.cpp
    src/files/new_game.h src/files/new_game.cpp
    src/files/games_folder.h src/files/games_folder.cpp
    src/files/games_index.h src/files/games_index.cpp
    src/files/inbox_state.h src/files/inbox_state.cpp
    src/files/pgn_commands.h src/files/pgn_commands.cpp)
