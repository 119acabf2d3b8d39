zub_add_test(zubparser_device_json_test SOURCES ${ZUB_TEST_DIR}/DeviceJsonTest.cpp)
zub_add_test(zubparser_bridge_configuration_json_test SOURCES ${ZUB_TEST_DIR}/BridgeConfigurationJsonTest.cpp)
