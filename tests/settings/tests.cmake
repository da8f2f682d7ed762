zugpost_add_tests(settings_tests settings/settings_file_test.cpp)
# Another running copy of the settings layer, for the tests of two copies and blocking paths.
add_executable(settings_tool settings/settings_tool.cpp)
target_link_libraries(settings_tool PRIVATE zugpost_test_support)
target_compile_definitions(settings_tests PRIVATE ZUGPOST_SETTINGS_TOOL="$<TARGET_FILE:settings_tool>")
add_dependencies(settings_tests settings_tool)
