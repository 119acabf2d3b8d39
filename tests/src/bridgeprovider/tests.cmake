zub_add_test(bridge_provider_test SOURCES ${ZUB_TEST_DIR}/BridgeProviderTest.cpp)
