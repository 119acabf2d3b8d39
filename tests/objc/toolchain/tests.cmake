# Its own executable: its cases see whether the link pulled in the pieces
# they rely on, which other tests' code in the same executable could pull in
# for them.
zub_add_objc_test(objc_toolchain_test TSAN SOURCES
  ${ZUB_TEST_DIR}/ToolchainTest.mm
  ${ZUB_TEST_DIR}/ToolchainCppSide.cpp)
