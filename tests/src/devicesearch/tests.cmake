# Real HTTP against the loopback fake bridge.
zub_add_test(device_search_test TSAN SOURCES ${ZUB_TEST_DIR}/DeviceSearchTest.cpp)
