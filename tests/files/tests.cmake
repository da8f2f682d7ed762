zugpost_add_tests(files_tests files/game_file_test.cpp files/game_data_lines_test.cpp
    files/file_commands_test.cpp files/round_trip_test.cpp files/received_game_test.cpp
    files/pgn_commands_test.cpp files/games_index_test.cpp)
zugpost_add_tests(files_damage_tests files/damaged_file_test.cpp files/small_file_memory_test.cpp)
zugpost_add_tests(received_text_tests files/mail_reader_test.cpp files/received_text_test.cpp)
