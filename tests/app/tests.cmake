zugpost_add_tests(main_window_tests app/main_window_test.cpp app/window_input_test.cpp
    app/file_widgets_test.cpp app/accessibility_test.cpp WIDGETS)
zugpost_add_tests(dialog_tests app/mail_dialogs_test.cpp app/note_dialog_test.cpp
    app/games_dialog_test.cpp app/qt_shell_test.cpp app/dialog_focus_test.cpp
    app/module_delivery_test.cpp WIDGETS)
zugpost_add_tests(password_prompt_tests app/password_store_test.cpp WIDGETS)
zugpost_add_tests(inbox_window_tests app/inbox_window_test.cpp WIDGETS)
target_link_libraries(inbox_window_tests PRIVATE Qt6::DBus)
zugpost_add_tests(translation_tests app/translation_test.cpp WIDGETS)
