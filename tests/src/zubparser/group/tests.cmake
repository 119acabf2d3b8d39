zub_add_test(zubparser_group_json_test SOURCES ${ZUB_TEST_DIR}/GroupJsonTest.cpp)
