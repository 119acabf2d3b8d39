zub_add_test(connection_http_error_parser_test SOURCES ${ZUB_TEST_DIR}/HttpErrorParserTest.cpp)
