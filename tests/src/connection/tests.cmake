zub_add_test(connection_options_test SOURCES ${ZUB_TEST_DIR}/ConnectionOptionsTest.cpp)
