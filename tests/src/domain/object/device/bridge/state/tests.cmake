zub_add_test(bridge_state_util_test SOURCES ${ZUB_TEST_DIR}/BridgeStateUtilTest.cpp)
zub_add_test(bridge_state_index_test SOURCES ${ZUB_TEST_DIR}/IndexedDomainObjectListTest.cpp)
zub_add_test(bridge_state_callback_dispatcher_test TSAN SOURCES ${ZUB_TEST_DIR}/BridgeStateCallbackDispatcherTest.cpp)
zub_add_test(bridge_state_test SOURCES ${ZUB_TEST_DIR}/BridgeStateTest.cpp)
zub_add_test(bridge_state_events_test TSAN SOURCES ${ZUB_TEST_DIR}/BridgeStateEventsTest.cpp)
zub_add_test(bridge_state_snapshot_test TSAN SOURCES ${ZUB_TEST_DIR}/BridgeStateSnapshotTest.cpp)
zub_add_test(bridge_state_updater_test SOURCES ${ZUB_TEST_DIR}/BridgeStateDomainObjectUpdaterTest.cpp)
zub_add_test(bridge_state_updaters_test SOURCES ${ZUB_TEST_DIR}/BridgeStateUpdatersTest.cpp)
# Sets the process-wide storage location for itself.
zub_add_test(bridge_state_old_bridge_test SOURCES ${ZUB_TEST_DIR}/BridgeStateOldBridgeTest.cpp)
# Sets the process-wide storage location for itself.
zub_add_test(bridge_state_persistence_test SOURCES ${ZUB_TEST_DIR}/BridgeStatePersistenceTest.cpp)
# Sets the process-wide storage location for itself.
zub_add_test(bridge_state_snapshot_threads_test TSAN SOURCES ${ZUB_TEST_DIR}/BridgeStateSnapshotThreadsTest.cpp)
# Sets the process-wide storage location for itself.
zub_add_test(bridge_state_snapshot_fuzz_test TIMEOUT 900 SOURCES ${ZUB_TEST_DIR}/BridgeStateSnapshotFuzzTest.cpp)
