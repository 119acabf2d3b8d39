# Executables of their own: each portal fixture points the process's remote
# API URL at its FakePortal and leaves it there (the other connection tests
# are in objc_simulator_test, objc_concurrency_test and objc_model_test,
# tests/objc/tests.cmake).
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
