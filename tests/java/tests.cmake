# The Java binding's tests: JUnit 5 classes run in a real JVM
# (zub_add_java_test), GoogleTest executables hosting one JVM
# (zub_add_java_host_test), plain C++ tests of the session registry, the
# test probe, and the check that the library exports exactly the natives
# javac declared.
if(NOT ZUB_JAVA)
  return()
endif()

file(GLOB_RECURSE ZUB_JAVA_TEST_SOURCES CONFIGURE_DEPENDS
  ${ZUB_TEST_DIR}/junit/*.java ${ZUB_TEST_DIR}/support/*.java)
add_jar(zub_java_test_jar
  SOURCES ${ZUB_JAVA_TEST_SOURCES}
  INCLUDE_JARS zubsdk_jar ${ZUB_JUNIT_CONSOLE_JAR}
  OUTPUT_NAME zubsdk-tests
  GENERATE_NATIVE_HEADERS zub_java_probe_headers)
get_target_property(ZUB_JAVA_TEST_JAR zub_java_test_jar JAR_FILE)

add_library(zub_java_host_support OBJECT
  ${PROJECT_SOURCE_DIR}/tests/test_support/java/JvmHost.cpp
  ${PROJECT_SOURCE_DIR}/tests/test_support/java/JniGlobalRefCounter.cpp)
target_link_libraries(zub_java_host_support PUBLIC zub_test_support JNI::JVM JNI::JNI GTest::gtest)
target_compile_definitions(zub_java_host_support PRIVATE
  ZUB_JAVA_CLASS_PATH="${ZUB_JAVA_API_JAR}:${ZUB_JAVA_TEST_JAR}"
  ZUB_LIBRARY_PATH="$<TARGET_FILE:zubsdk>")
add_dependencies(zub_java_host_support zub_java_test_jar)

# A Java bridge whose session's native bridge is loaded from a fixture or
# paired with the simulator core (JavaBridge.h).
add_library(zub_java_bridge_support OBJECT ${PROJECT_SOURCE_DIR}/tests/test_support/java/JavaBridge.cpp)
target_link_libraries(zub_java_bridge_support PUBLIC zub_java_host_support zubsim_core zubsdk_jni_headers)

if(NOT ZUB_TSAN_ONLY)
  add_library(zub_java_probe SHARED ${ZUB_TEST_DIR}/probe/Probe.cpp
    ${PROJECT_SOURCE_DIR}/tests/test_support/java/JniGlobalRefCounter.cpp)
  target_include_directories(zub_java_probe PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(zub_java_probe PRIVATE zubsdk zub_java_probe_headers JNI::JNI)
  add_dependencies(zub_java_probe zub_java_test_jar)

  # Every Java_ symbol the library exports is declared in a javac header,
  # and every declared native is exported.
  add_test(NAME java_native_symbols
    COMMAND ${CMAKE_COMMAND} -DLIBRARY=$<TARGET_FILE:zubsdk>
      -DHEADER_DIR=${PROJECT_BINARY_DIR}/CMakeFiles/zubsdk_jar.dir/native_headers
      -P ${ZUB_TEST_DIR}/NativeSymbolsTest.cmake)
endif()

zub_add_java_test(java_load_test CLASSES com.tarnell.lighting.zub.sdk.wrapper.LoadTest TIMEOUT 600)
zub_add_java_test(java_utilities_test CLASSES
  com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeToolsTest
  com.tarnell.lighting.zub.sdk.wrapper.utilities.SessionMemoryManagerTest)

zub_add_java_host_test(java_frame_host_test SOURCES
  ${ZUB_TEST_DIR}/jni/ContractTest.cpp
  ${ZUB_TEST_DIR}/jni/JniFrameTest.cpp)

zub_add_test(java_session_registry_test TSAN SOURCES ${ZUB_TEST_DIR}/jni/SessionRegistryTest.cpp
  LIBS JNI::JNI zubsdk_jni_headers)

zub_add_java_host_test(java_clip_converters_host_test SOURCES ${ZUB_TEST_DIR}/jni/ClipConvertersTest.cpp)
zub_add_java_host_test(java_callback_sessions_host_test SOURCES ${ZUB_TEST_DIR}/jni/CallbackSessionsTest.cpp)
zub_add_java_host_test(java_callback_sessions_tsan_test TSAN SOURCES ${ZUB_TEST_DIR}/jni/CallbackSessionsTsanTest.cpp)
zub_add_java_host_test(java_time_pattern_host_test SOURCES ${ZUB_TEST_DIR}/jni/TimePatternTest.cpp)
zub_add_java_host_test(java_light_state_converters_host_test SOURCES ${ZUB_TEST_DIR}/jni/LightStateConvertersTest.cpp)
zub_add_java_host_test(java_sdk_service_host_test SOURCES ${ZUB_TEST_DIR}/jni/SdkServiceTest.cpp)
zub_add_java_host_test(java_sensor_state_converters_host_test SOURCES ${ZUB_TEST_DIR}/jni/SensorStateConvertersTest.cpp)
zub_add_java_host_test(java_http_monitor_host_test TSAN SOURCES ${ZUB_TEST_DIR}/jni/HttpMonitorTest.cpp)
zub_add_java_host_test(java_crash_reporter_host_test SOURCES ${ZUB_TEST_DIR}/jni/CrashReporterTest.cpp)
zub_add_java_test(java_crash_test_test CLASSES com.tarnell.lighting.zub.sdk.wrapper.testing.CrashTestTest TIMEOUT 600)
zub_add_java_host_test(java_sensor_converters_host_test SOURCES ${ZUB_TEST_DIR}/jni/SensorConvertersTest.cpp)
zub_add_java_host_test(java_zub_color_host_test SOURCES ${ZUB_TEST_DIR}/jni/ZubColorTest.cpp)
zub_add_java_host_test(java_time_pattern_builder_host_test SOURCES ${ZUB_TEST_DIR}/jni/TimePatternBuilderTest.cpp)
zub_add_java_host_test(java_light_converters_host_test SOURCES ${ZUB_TEST_DIR}/jni/LightConvertersTest.cpp)
zub_add_java_host_test(java_knowledge_base_host_test SOURCES ${ZUB_TEST_DIR}/jni/KnowledgeBaseTest.cpp)
zub_add_java_host_test(java_known_bridges_host_test SOURCES ${ZUB_TEST_DIR}/jni/KnownBridgesTest.cpp)
zub_add_java_host_test(java_device_natives_host_test SOURCES ${ZUB_TEST_DIR}/jni/DeviceNativesTest.cpp
  LIBS zub_java_bridge_support zubsim_core)
zub_add_java_host_test(java_device_natives_connected_host_test SOURCES ${ZUB_TEST_DIR}/jni/DeviceNativesConnectedTest.cpp
  LIBS zub_java_bridge_support zubsim_core)
zub_add_java_host_test(java_device_natives_tsan_test TSAN SOURCES ${ZUB_TEST_DIR}/jni/DeviceNativesTsanTest.cpp
  LIBS zub_java_bridge_support zubsim_core)
zub_add_java_host_test(java_bridge_discovery_host_test TSAN SOURCES ${ZUB_TEST_DIR}/jni/BridgeDiscoveryTest.cpp)
zub_add_java_host_test(java_clip_action_builder_host_test SOURCES ${ZUB_TEST_DIR}/jni/ClipActionBuilderTest.cpp
  LIBS zub_java_bridge_support zubsim_core)
zub_add_java_host_test(java_bridge_state_converters_host_test TIMEOUT 900 SOURCES ${ZUB_TEST_DIR}/jni/BridgeStateConvertersTest.cpp
  ${ZUB_TEST_DIR}/jni/BridgeStateMirrorTest.cpp LIBS zub_java_bridge_support zubsim_core)
zub_add_java_host_test(java_resource_converters_host_test SOURCES ${ZUB_TEST_DIR}/jni/ResourceConvertersTest.cpp)
zub_add_java_host_test(java_bridge_natives_host_test TIMEOUT 900 SOURCES ${ZUB_TEST_DIR}/jni/BridgeNativesTest.cpp
  LIBS zubsim_core)
zub_add_java_host_test(java_remote_connection_natives_host_test SOURCES ${ZUB_TEST_DIR}/jni/RemoteConnectionNativesTest.cpp
  LIBS zubsim_core)
zub_add_java_host_test(java_resource_natives_host_test SOURCES ${ZUB_TEST_DIR}/jni/ResourceNativesTest.cpp
  LIBS zub_java_bridge_support zubsim_core)
zub_add_java_host_test(java_bridge_natives_tsan_test TSAN SOURCES ${ZUB_TEST_DIR}/jni/BridgeNativesTsanTest.cpp
  LIBS zubsim_core)
zub_add_java_test(java_bridge_session_test CLASSES com.tarnell.lighting.zub.sdk.wrapper.domain.BridgeSessionTest)
zub_add_java_test(java_bridge_state_edits_test CLASSES com.tarnell.lighting.zub.sdk.wrapper.domain.BridgeStateEditsTest)

# Dropped bridges with listeners that refer to them, and connect/close cycles:
# what they leave running (thread counts of the whole process).
zub_add_java_test(java_bridge_lifetime_test CLASSES com.tarnell.lighting.zub.sdk.wrapper.domain.BridgeLifetimeTest
  TIMEOUT 900)
# The roads of a Java application against the simulator process.
zub_add_java_test(java_roads_test CLASSES com.tarnell.lighting.zub.sdk.wrapper.e2e.RoadsTest)
# The Java soak: ZUB_SOAK_SECONDS when set, else 20 s here (the class's own
# default is 60 s). A VM that crashes leaves its report in the build tree.
zub_add_java_test(java_soak_test CLASSES com.tarnell.lighting.zub.sdk.wrapper.e2e.SoakTest TIMEOUT 900
  JVM_ARGS -Dzubsdk.soak.seconds=20 -XX:ErrorFile=${CMAKE_CURRENT_BINARY_DIR}/java_soak_hs_err_%p.log)
# A small ASan quarantine, so resident memory shows what the rounds keep
# rather than the freed blocks the sanitizer holds back.
if(TEST java_soak_test AND ZUB_JAVA_ASAN_ENVIRONMENT)
  string(REPLACE "detect_leaks=0" "detect_leaks=0:quarantine_size_mb=16" zub_java_soak_environment
         "${ZUB_JAVA_ASAN_ENVIRONMENT}")
  set_tests_properties(java_soak_test PROPERTIES ENVIRONMENT "${zub_java_soak_environment}")
endif()
# The Java soak's rounds with native operating threads attached to the VM,
# for ThreadSanitizer (the ASan tree runs the JUnit soak); ZUB_SOAK_SECONDS
# when set, else 10 s.
if(ZUB_SANITIZE MATCHES "thread")
  zub_add_java_host_test(java_soak_tsan_test TSAN TIMEOUT 900 SOURCES ${ZUB_TEST_DIR}/jni/SoakTsanTest.cpp)
  target_compile_definitions(java_soak_tsan_test PRIVATE ZUB_SIMULATOR_PATH="$<TARGET_FILE:zubsdk-bridge-sim>")
  add_dependencies(java_soak_tsan_test zubsdk-bridge-sim)
endif()
