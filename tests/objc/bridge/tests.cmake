# The core bridge builder of the binding (plain C++).
zub_add_objc_test(objc_bridge_builder_core_test SOURCES
  ${ZUB_TEST_DIR}/BridgeBuilderTest.cpp)
# The bridge object, builder, provider and cache against the simulator.
zub_add_objc_test(objc_bridge_object_test SOURCES
  ${ZUB_TEST_DIR}/BridgeObjectTest.mm
  LIBS zubsim_core)
# The bridge state and its observers against the simulator and bare bridges.
zub_add_objc_test(objc_bridge_state_test SOURCES
  ${ZUB_TEST_DIR}/BridgeStateTest.mm
  LIBS zubsim_core)
# The bridge state's observer adapter under load, also under ThreadSanitizer.
zub_add_objc_test(objc_bridge_state_events_test TSAN SOURCES
  ${ZUB_TEST_DIR}/BridgeStateEventsTest.mm
  LIBS zubsim_core)
# The device-search adapter, also under ThreadSanitizer.
zub_add_objc_test(objc_found_devices_callback_test TSAN SOURCES
  ${ZUB_TEST_DIR}/FoundDevicesCallbackTest.mm)
