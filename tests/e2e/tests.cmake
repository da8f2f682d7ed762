add_test(NAME e2e.smoke COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/smoke_test.sh $<TARGET_FILE:zugpost>)
set_tests_properties(e2e.smoke PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE)
