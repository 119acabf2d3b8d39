zub_add_test(breakpad_bookkeeping_test SOURCES ${ZUB_TEST_DIR}/BreakpadBookkeepingTest.cpp)
# Its own executable: the probe's path is compiled into it.
zub_add_test(crash_test_test OWN_EXECUTABLE SOURCES ${ZUB_TEST_DIR}/CrashTestTest.cpp)

# The sanitizers keep a null write that the optimiser alone may delete, so the
# test trees' library cannot show that CrashTest crashes as shipped. The probe
# compiles the same CrashTest.cpp at -O2 without instrumentation, and
# crash_test_test runs it.
if(TARGET crash_test_test)
  add_executable(crash_test_probe ${ZUB_TEST_DIR}/CrashProbeMain.cpp ${PROJECT_SOURCE_DIR}/src/breakpad/CrashTest.cpp)
  target_include_directories(crash_test_probe PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(crash_test_probe PRIVATE -O2 -fno-sanitize=all)
  target_link_options(crash_test_probe PRIVATE -fno-sanitize=all)
  add_dependencies(crash_test_test crash_test_probe)
  target_compile_definitions(crash_test_test PRIVATE ZUB_CRASH_TEST_PROBE="$<TARGET_FILE:crash_test_probe>")
endif()
