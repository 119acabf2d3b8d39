zub_add_test(zubparser_resourcelink_json_test SOURCES ${ZUB_TEST_DIR}/ResourceLinkJsonTest.cpp)
