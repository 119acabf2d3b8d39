# Known bridges from Objective-C over the core's stores (in memory).
zub_add_objc_test(objc_known_bridges_test SOURCES
  ${ZUB_TEST_DIR}/KnownBridgesTest.mm)
