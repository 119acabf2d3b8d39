zub_add_test(bridge_connection_test TSAN SOURCES ${ZUB_TEST_DIR}/BridgeConnectionTest.cpp)
# Sets the process-wide storage location for itself.
zub_add_test(bridge_connection_persistence_test SOURCES ${ZUB_TEST_DIR}/BridgeConnectionPersistenceTest.cpp)
zub_add_test(bridge_connection_secrets_test SOURCES ${ZUB_TEST_DIR}/BridgeConnectionSecretsTest.cpp)
