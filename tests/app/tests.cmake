zugpost_add_tests(main_window_tests app/main_window_test.cpp app/window_input_test.cpp
    app/file_widgets_test.cpp app/accessibility_test.cpp app/board_view_test.cpp WIDGETS)
zugpost_add_tests(dialog_tests app/mail_dialogs_test.cpp app/note_dialog_test.cpp
    app/games_dialog_test.cpp app/qt_shell_test.cpp app/dialog_focus_test.cpp
    app/module_delivery_test.cpp app/address_entry_test.cpp app/time_control_dialog_test.cpp
    WIDGETS)
zugpost_add_tests(password_prompt_tests app/password_store_test.cpp WIDGETS)
zugpost_add_tests(inbox_window_tests app/inbox_window_test.cpp WIDGETS)
target_link_libraries(inbox_window_tests PRIVATE Qt6::DBus)
zugpost_add_tests(translation_tests app/translation_test.cpp WIDGETS)
# Every window on the screen at 1.5 and 2 times its size, where a screen of 1280 x 1024 pixels
# (the offscreen platform's, configured) is 853 x 683 or 640 x 512 to it.
zugpost_add_tests(placement_tests app/dialog_placement_test.cpp WIDGETS ONE_PROCESS)
foreach(scale 1.5 2)
    add_test(NAME windows_on_screen_at_${scale} COMMAND placement_tests)
    set_tests_properties(windows_on_screen_at_${scale} PROPERTIES
        ENVIRONMENT_MODIFICATION "${ZUGPOST_TEST_ENVIRONMENT};QT_QPA_PLATFORM=set:offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/app/screen_1280x1024.json;QT_SCALE_FACTOR=set:${scale}"
        TIMEOUT 120)
endforeach()
zugpost_add_tests(untranslated_text_tests app/untranslated_text_test.cpp WIDGETS)
add_test(NAME app.translations
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/app/translations_test.sh $<TARGET_FILE:Qt6::lupdate>
            ${PROJECT_SOURCE_DIR})
set_tests_properties(app.translations PROPERTIES TIMEOUT 60)
