# Connection options, the token pair, queue options and the backup part.
zub_add_objc_test(objc_connection_options_test SOURCES
  ${ZUB_TEST_DIR}/ConnectionOptionsTest.mm)
# The connection wrappers' frame against the simulator.
zub_add_objc_test(objc_bridge_connection_test SOURCES
  ${ZUB_TEST_DIR}/BridgeConnectionTest.mm
  ${PROJECT_SOURCE_DIR}/tests/objc/bridge/BridgeTestCore.cpp
  LIBS zubsim_core)
# Raw requests and the heartbeat object against the simulator.
zub_add_objc_test(objc_raw_request_test SOURCES
  ${ZUB_TEST_DIR}/RawRequestTest.mm
  ${PROJECT_SOURCE_DIR}/tests/objc/bridge/BridgeTestCore.cpp
  LIBS zubsim_core)
# Connection events through the event adapter against the simulator.
zub_add_objc_test(objc_connection_events_test SOURCES
  ${ZUB_TEST_DIR}/ConnectionEventsTest.mm
  ${PROJECT_SOURCE_DIR}/tests/objc/bridge/BridgeTestCore.cpp
  LIBS zubsim_core)
