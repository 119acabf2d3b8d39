zub_add_test(e2e_address_check_test SOURCES ${ZUB_TEST_DIR}/AddressCheckRoadTest.cpp LIBS zubsim_core)
zub_add_test(e2e_light_state_road_test SOURCES ${ZUB_TEST_DIR}/LightStateRoadTest.cpp LIBS zubsim_core)
zub_add_test(e2e_heartbeat_road_test SOURCES ${ZUB_TEST_DIR}/HeartbeatRoadTest.cpp LIBS zubsim_core)
zub_add_test(e2e_pairing_road_test TSAN SOURCES ${ZUB_TEST_DIR}/PairingRoadTest.cpp LIBS zubsim_core)
# Its own executable: it installs the discovery guard before main(). It runs
# ZUB_SOAK_SECONDS (60 by default), then the search rounds.
zub_add_test(e2e_soak_test TSAN OWN_EXECUTABLE TIMEOUT 900 SOURCES ${ZUB_TEST_DIR}/SoakTest.cpp LIBS zubsim_core)
# Through FakePortal: sets the remote API URL and the token calls' time-outs
# for itself.
zub_add_test(e2e_remote_light_state_road_test SOURCES ${ZUB_TEST_DIR}/RemoteLightStateRoadTest.cpp LIBS zubsim_core)
# A bridge answering null or "none" for its version texts, through the full
# configuration and a configuration heartbeat.
zub_add_test(e2e_unset_version_road_test TSAN SOURCES ${ZUB_TEST_DIR}/UnsetVersionRoadTest.cpp LIBS zubsim_core)
# The road of a bridge search: every method against simulators in hosts of a
# network-namespace lab (skipped where namespaces are refused).
zub_add_test(e2e_discovery_road_test OWN_EXECUTABLE SOURCES ${ZUB_TEST_DIR}/DiscoveryRoadTest.cpp LIBS zubsim_core)
# Raw requests the application cancels or drops in flight keep the connection.
zub_add_test(e2e_raw_request_road_test SOURCES ${ZUB_TEST_DIR}/RawRequestRoadTest.cpp LIBS zubsim_core)
