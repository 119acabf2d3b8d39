zub_add_objc_test(objc_toolchain_test TSAN SOURCES
  ${ZUB_TEST_DIR}/ToolchainTest.mm
  ${ZUB_TEST_DIR}/ToolchainCppSide.cpp)
