# The bridge state and its observers against the simulator and bare bridges.
# Its own executable: run after the bridge-object tests of
# objc_simulator_test in one process, its pairing case heard no request to
# press the link button.
zub_add_objc_test(objc_bridge_state_test SOURCES
  ${ZUB_TEST_DIR}/BridgeStateTest.mm
  LIBS zubsim_core)
