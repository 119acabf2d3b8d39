zub_add_test(zubparser_capabilities_json_test SOURCES ${ZUB_TEST_DIR}/CapabilitiesJsonTest.cpp)
