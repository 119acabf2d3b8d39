zub_add_test(zubparser_whitelist_json_test SOURCES ${ZUB_TEST_DIR}/WhitelistJsonTest.cpp)
