zugpost_add_tests(settings_tests settings/profile_test.cpp)
# Another running copy of the settings layer, for the tests of two copies and blocking paths.
add_executable(profile_tool settings/profile_tool.cpp)
target_link_libraries(profile_tool PRIVATE zugpost_test_support)
target_compile_definitions(settings_tests PRIVATE ZUGPOST_PROFILE_TOOL="$<TARGET_FILE:profile_tool>")
add_dependencies(settings_tests profile_tool)
