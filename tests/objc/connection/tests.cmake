# Connection options, the token pair, queue options and the backup part.
zub_add_objc_test(objc_connection_options_test SOURCES
  ${ZUB_TEST_DIR}/ConnectionOptionsTest.mm)
# The connection wrappers' frame against the simulator.
zub_add_objc_test(objc_bridge_connection_test SOURCES
  ${ZUB_TEST_DIR}/BridgeConnectionTest.mm
  LIBS zubsim_core)
# Raw requests and the heartbeat object against the simulator.
zub_add_objc_test(objc_raw_request_test SOURCES
  ${ZUB_TEST_DIR}/RawRequestTest.mm
  LIBS zubsim_core)
# Connection events through the event adapter against the simulator; also in
# the ThreadSanitizer tree (adapters replaced and wrappers released while
# events flow).
zub_add_objc_test(objc_connection_events_test TSAN SOURCES
  ${ZUB_TEST_DIR}/ConnectionEventsTest.mm
  LIBS zubsim_core)
# The portal methods, the provider and the digest function against FakePortal
# forwarding to the simulator.
zub_add_objc_test(objc_portal_connection_test SOURCES
  ${ZUB_TEST_DIR}/PortalConnectionTest.mm
  LIBS zubsim_core)
# Races of the wrappers held open with gates (a heartbeat manager dropped
# during a call, a borrowed request's cancel), and raw-request outcomes
# crossing to the main queue while it drains, cancels and drops wrappers.
zub_add_objc_test(objc_connection_race_test TSAN SOURCES
  ${ZUB_TEST_DIR}/ConnectionRaceTest.mm
  LIBS zubsim_core)
