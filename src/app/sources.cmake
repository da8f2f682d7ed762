target_sources(zugpost_ui PRIVATE
    src/app/widgets/pictures.h src/app/widgets/pictures.cpp
    src/app/widgets/center_form.h src/app/widgets/center_form.cpp
    src/app/dialogs/file_dialog.h src/app/dialogs/file_dialog.cpp
    src/app/dialogs/about_dialog.h src/app/dialogs/about_dialog.cpp
    src/app/dialogs/promotion_dialog.h src/app/dialogs/promotion_dialog.cpp
    src/app/dialogs/note_dialog.h src/app/dialogs/note_dialog.cpp
    src/app/dialogs/mail_dialogs.h src/app/dialogs/mail_dialogs.cpp
    src/app/dialogs/progress_dialog.h src/app/dialogs/progress_dialog.cpp
    src/app/dialogs/password_store.h src/app/dialogs/password_store.cpp
    src/app/delivery_module.h
    src/app/dialogs/help_viewer.h src/app/dialogs/help_viewer.cpp
    src/app/dialogs/games_dialog.h src/app/dialogs/games_dialog.cpp
    src/app/qt_shell.h src/app/qt_shell.cpp
    src/app/widgets/board_widgets.h src/app/widgets/board_widgets.cpp
    src/app/main_window.h src/app/main_window.cpp)
target_sources(zugpost_delivery PRIVATE src/app/dialogs/secret_service_keyring.cpp)
# Without the keyring library a password is asked once a run and kept in memory only.
if(Qt6Keychain_FOUND)
    target_link_libraries(zugpost_delivery PUBLIC Qt6Keychain::Qt6Keychain)
    target_compile_definitions(zugpost_delivery PRIVATE ZUGPOST_WITH_KEYCHAIN)
endif()
