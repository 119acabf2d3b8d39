zub_add_test(bridge_simulator_test OWN_EXECUTABLE SOURCES ${ZUB_TEST_DIR}/BridgeSimulatorTest.cpp ${ZUB_TEST_DIR}/RateGuardTest.cpp
             ${ZUB_TEST_DIR}/SimProgramTest.cpp LIBS zubsim_core)
# The program itself: its options and its exit statuses. A tree that builds
# only the thread-checked tests has no such target.
if(TARGET bridge_simulator_test)
  target_compile_definitions(bridge_simulator_test PRIVATE ZUB_BRIDGE_SIM="$<TARGET_FILE:zubsdk-bridge-sim>")
  add_dependencies(bridge_simulator_test zubsdk-bridge-sim)
endif()
zub_add_test(clip_conformance_test SOURCES ${ZUB_TEST_DIR}/ClipConformanceTest.cpp LIBS zubsim_core)
zub_add_test(request_log_test SOURCES ${ZUB_TEST_DIR}/RequestLogTest.cpp LIBS zubsim_core)
zub_add_test(sim_server_test TSAN SOURCES ${ZUB_TEST_DIR}/SimServerTest.cpp LIBS zubsim_core)
