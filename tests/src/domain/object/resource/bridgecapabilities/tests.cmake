zub_add_test(bridge_capabilities_test SOURCES ${ZUB_TEST_DIR}/BridgeCapabilitiesTest.cpp)
