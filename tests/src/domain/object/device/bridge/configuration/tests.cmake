zub_add_test(bridge_version_test SOURCES ${ZUB_TEST_DIR}/BridgeVersionTest.cpp)
