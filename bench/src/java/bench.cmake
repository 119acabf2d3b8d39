# The Java binding's benchmarks, each hosting one Java VM (JavaBenchHost):
# built only with the binding. The bridges come from the simulator's core;
# the listener and observer classes the benchmarks register are in their own
# small jar. The state benchmark also starts the simulator as a process.
if(TARGET zubsdk_jar)
  get_target_property(ZUB_JAVA_BENCH_API_JAR zubsdk_jar JAR_FILE)
  file(GLOB_RECURSE ZUB_JAVA_BENCH_SOURCES CONFIGURE_DEPENDS ${ZUB_BENCH_DIR}/*.java)
  add_jar(zub_java_bench_jar SOURCES ${ZUB_JAVA_BENCH_SOURCES} INCLUDE_JARS zubsdk_jar OUTPUT_NAME zubsdk-bench)
  get_target_property(ZUB_JAVA_BENCH_JAR zub_java_bench_jar JAR_FILE)

  foreach(bench java_bridge_state_bench java_delivery_bench)
    if(bench STREQUAL java_bridge_state_bench)
      # The light-state answer end to end runs in the same process as the
      # state rows, so its figures sit beside theirs in one run.
      set(source ${ZUB_BENCH_DIR}/BridgeStateN2JBench.cpp ${ZUB_BENCH_DIR}/LightStateAnswerRoadBench.cpp)
    else()
      set(source ${ZUB_BENCH_DIR}/JavaDeliveryBench.cpp)
    endif()
    zub_add_bench(${bench} SOURCES ${source} ${ZUB_BENCH_DIR}/JavaBenchHost.cpp
                  LIBS zubsim_core zubsdk_jni_headers JNI::JVM JNI::JNI)
    target_compile_definitions(${bench} PRIVATE
      ZUB_BENCH_CLASS_PATH="${ZUB_JAVA_BENCH_API_JAR}:${ZUB_JAVA_BENCH_JAR}"
      ZUB_BENCH_LIBRARY_PATH="$<TARGET_FILE:zubsdk>")
    add_dependencies(${bench} zub_java_bench_jar)
  endforeach()
  # The simulator of the end-to-end row is a process of its own, run with
  # the tests' helper.
  target_compile_definitions(java_bridge_state_bench PRIVATE ZUB_SIMULATOR="$<TARGET_FILE:zubsdk-bridge-sim>")
  target_include_directories(java_bridge_state_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  add_dependencies(java_bridge_state_bench zubsdk-bridge-sim)
endif()
