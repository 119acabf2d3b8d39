zub_add_test(device_test SOURCES ${ZUB_TEST_DIR}/DeviceTest.cpp)
zub_add_test(device_configuration_test SOURCES ${ZUB_TEST_DIR}/DeviceConfigurationTest.cpp)
zub_add_test(compound_device_test SOURCES ${ZUB_TEST_DIR}/CompoundDeviceTest.cpp)
