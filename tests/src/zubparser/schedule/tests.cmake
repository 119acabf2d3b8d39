zub_add_test(zubparser_schedule_json_test SOURCES ${ZUB_TEST_DIR}/ScheduleJsonTest.cpp)
