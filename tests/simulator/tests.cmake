zub_add_test(bridge_simulator_test OWN_EXECUTABLE SOURCES ${ZUB_TEST_DIR}/BridgeSimulatorTest.cpp ${ZUB_TEST_DIR}/RateGuardTest.cpp
             ${ZUB_TEST_DIR}/SimProgramTest.cpp LIBS zubsim_core)
# The program itself: its options and its exit statuses. A tree that builds
# only the thread-checked tests has no such target.
if(TARGET bridge_simulator_test)
  target_compile_definitions(bridge_simulator_test PRIVATE ZUB_BRIDGE_SIM="$<TARGET_FILE:zubsdk-bridge-sim>")
  add_dependencies(bridge_simulator_test zubsdk-bridge-sim)
endif()
# The program's memory under large bodies. What it holds is measured on the
# program built without sanitizers (zubsdk-bridge-sim-plain in a sanitizer
# tree); the rest runs against the tree's own. Its burst of 1.5 GB takes
# one to two minutes on a loaded machine.
zub_add_test(sim_memory_test OWN_EXECUTABLE TIMEOUT 600 SOURCES ${ZUB_TEST_DIR}/SimMemoryTest.cpp LIBS zubsim_core)
if(TARGET sim_memory_test)
  set(zub_plain_sim zubsdk-bridge-sim)
  if(TARGET zubsdk-bridge-sim-plain)
    set(zub_plain_sim zubsdk-bridge-sim-plain)
  endif()
  target_compile_definitions(sim_memory_test PRIVATE ZUB_BRIDGE_SIM="$<TARGET_FILE:zubsdk-bridge-sim>"
                             ZUB_BRIDGE_SIM_PLAIN="$<TARGET_FILE:${zub_plain_sim}>")
  add_dependencies(sim_memory_test zubsdk-bridge-sim ${zub_plain_sim})
endif()
zub_add_test(clip_conformance_test SOURCES ${ZUB_TEST_DIR}/ClipConformanceTest.cpp LIBS zubsim_core)
zub_add_test(request_log_test SOURCES ${ZUB_TEST_DIR}/RequestLogTest.cpp LIBS zubsim_core)
zub_add_test(multipart_upload_test SOURCES ${ZUB_TEST_DIR}/MultipartUploadTest.cpp LIBS zubsim_core)
zub_add_test(sim_server_test TSAN SOURCES ${ZUB_TEST_DIR}/SimServerTest.cpp LIBS zubsim_core)
