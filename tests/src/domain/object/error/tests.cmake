zub_add_test(error_test SOURCES ${ZUB_TEST_DIR}/ErrorTest.cpp)
