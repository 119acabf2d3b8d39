zub_add_test(support_date_test TSAN SOURCES ${ZUB_TEST_DIR}/DateTest.cpp ${ZUB_TEST_DIR}/DateFormatterTest.cpp)
