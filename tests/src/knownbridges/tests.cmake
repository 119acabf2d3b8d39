# Each executable sets the process-wide storage location (":memory:") for
# itself.
zub_add_test(known_bridges_test TSAN SOURCES ${ZUB_TEST_DIR}/KnownBridgesTest.cpp)
zub_add_test(known_bridges_persistence_test SOURCES ${ZUB_TEST_DIR}/KnownBridgesPersistenceTest.cpp)
zub_add_test(known_bridges_updater_test TSAN SOURCES ${ZUB_TEST_DIR}/KnownBridgesUpdaterTest.cpp)
zub_add_test(known_bridges_end_to_end_test SOURCES ${ZUB_TEST_DIR}/KnownBridgesEndToEndTest.cpp)
