# The bridge configuration objects from Objective-C over core configurations.
zub_add_objc_test(objc_bridge_configuration_test SOURCES
  ${ZUB_TEST_DIR}/BridgeConfigurationTest.mm)
