zub_add_test(bridge_test SOURCES ${ZUB_TEST_DIR}/BridgeTest.cpp)
zub_add_test(bridge_fetch_test TSAN SOURCES ${ZUB_TEST_DIR}/BridgeFetchTest.cpp)
zub_add_test(bridge_race_test TSAN SOURCES ${ZUB_TEST_DIR}/BridgeRaceTest.cpp)
# Sets the process-wide storage location for itself.
zub_add_test(bridge_snapshot_test SOURCES ${ZUB_TEST_DIR}/BridgeSnapshotTest.cpp)
# Sets the SDK proxy for itself.
zub_add_test(bridge_util_test SOURCES ${ZUB_TEST_DIR}/BridgeUtilTest.cpp)
# Sets the process-wide storage location for itself.
zub_add_test(bridge_transfers_test TSAN SOURCES ${ZUB_TEST_DIR}/BridgeTransfersTest.cpp)
