# The core bridge builder of the binding (plain C++).
zub_add_objc_test(objc_bridge_builder_core_test SOURCES
  ${ZUB_TEST_DIR}/BridgeBuilderTest.cpp)
