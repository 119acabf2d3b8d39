# Bridge discovery from Objective-C over the core's discovery, kept on
# loopback by DiscoveryTestGuard.
zub_add_objc_test(objc_discovery_test TSAN SOURCES
  ${ZUB_TEST_DIR}/BridgeDiscoveryTest.mm)
