zub_add_test(bridge_connection_test TSAN SOURCES ${ZUB_TEST_DIR}/BridgeConnectionTest.cpp)
# Sets the process-wide storage location for itself.
zub_add_test(bridge_connection_persistence_test SOURCES ${ZUB_TEST_DIR}/BridgeConnectionPersistenceTest.cpp)
zub_add_test(bridge_connection_secrets_test SOURCES ${ZUB_TEST_DIR}/BridgeConnectionSecretsTest.cpp)
zub_add_test(local_bridge_connection_test SOURCES ${ZUB_TEST_DIR}/LocalBridgeConnectionTest.cpp)
# The next two set the process-wide storage location for themselves.
zub_add_test(local_bridge_connection_roads_test SOURCES ${ZUB_TEST_DIR}/LocalBridgeConnectionRoadsTest.cpp)
zub_add_test(local_bridge_connection_stress_test TSAN SOURCES ${ZUB_TEST_DIR}/LocalBridgeConnectionStressTest.cpp)
# FakePortal in front of FakeBridge; sets the storage location and the remote
# API URL for itself.
zub_add_test(remote_bridge_connection_test TSAN SOURCES ${ZUB_TEST_DIR}/RemoteBridgeConnectionTest.cpp)
zub_add_test(remote_bridge_connection_stress_test TSAN SOURCES ${ZUB_TEST_DIR}/RemoteBridgeConnectionStressTest.cpp)
zub_add_test(bridge_connection_provider_test SOURCES ${ZUB_TEST_DIR}/BridgeConnectionProviderTest.cpp)
