zub_add_test(bridge_connection_state_test TSAN SOURCES ${ZUB_TEST_DIR}/BridgeConnectionStateTest.cpp)
