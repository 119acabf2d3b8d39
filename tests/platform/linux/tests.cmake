zub_add_test(breakpad_linux_test SOURCES ${ZUB_TEST_DIR}/BreakpadTest.cpp)
