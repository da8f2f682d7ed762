add_test(NAME e2e.smoke COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/smoke_test.sh $<TARGET_FILE:zugpost>)
set_tests_properties(e2e.smoke PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE)
add_test(NAME e2e.two_players
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/two_players_test.sh $<TARGET_FILE:zugpost>
            ${CMAKE_CURRENT_SOURCE_DIR}/scripts/smtp_server.py)
set_tests_properties(e2e.two_players PROPERTIES TIMEOUT 150 RUN_SERIAL TRUE)
add_test(NAME e2e.command_line
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/command_line_test.sh $<TARGET_FILE:zugpost>
            ${PROJECT_VERSION})
add_test(NAME e2e.inbox
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/inbox_test.sh $<TARGET_FILE:zugpost>
            ${CMAKE_CURRENT_SOURCE_DIR}/scripts/smtp_server.py
            ${CMAKE_CURRENT_SOURCE_DIR}/scripts/imap_server.py)
set_tests_properties(e2e.inbox PROPERTIES TIMEOUT 150 RUN_SERIAL TRUE)
set_tests_properties(e2e.smoke e2e.two_players e2e.command_line e2e.inbox PROPERTIES
    ENVIRONMENT_MODIFICATION "${ZUGPOST_ENGLISH}")
