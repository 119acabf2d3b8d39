# Bridge discovery from Objective-C over the core's discovery, kept on
# loopback by DiscoveryTestGuard, which holds for the whole process: its own
# executable.
zub_add_objc_test(objc_discovery_test TSAN SOURCES
  ${ZUB_TEST_DIR}/BridgeDiscoveryTest.mm)
