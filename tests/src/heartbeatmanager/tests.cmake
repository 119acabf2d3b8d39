zub_add_test(heartbeat_manager_util_test SOURCES ${ZUB_TEST_DIR}/HeartbeatManagerUtilTest.cpp)
# Real HTTP against the loopback fake bridge.
zub_add_test(heartbeat_manager_test TSAN SOURCES ${ZUB_TEST_DIR}/HeartbeatManagerTest.cpp)
