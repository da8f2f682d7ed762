target_sources(zugpost_logic PRIVATE
    src/files/text_codec.h src/files/text_codec.cpp
    src/files/whole_file.h src/files/whole_file.cpp
    src/files/game_file.h src/files/game_file.cpp
    src/files/file_commands.h src/files/file_commands.cpp)
target_sources(zugpost_logic PRIVATE src/files/received_text.h src/files/received_text.cpp)
