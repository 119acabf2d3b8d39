zub_add_test(bridge_test SOURCES ${ZUB_TEST_DIR}/BridgeTest.cpp)
