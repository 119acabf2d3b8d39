zub_add_test(sdk_swversion_test SOURCES ${ZUB_TEST_DIR}/SwVersionTest.cpp)
