# The HTTP monitor against the simulator.
zub_add_objc_test(objc_http_monitor_test SOURCES
  ${ZUB_TEST_DIR}/HttpMonitorTest.mm
  LIBS zubsim_core)
