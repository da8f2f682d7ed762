zugpost_add_tests(app_tests app/report_error_test.cpp app/lifecycle_test.cpp)
