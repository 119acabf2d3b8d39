# Helpers shared by the Objective-C tests: the ObjcTest fixture, main() with
# its storage environment, the C++ side of exception checks, the counting
# core object, the recording completion blocks and observers, and the
# connected-bridge fixture of updates and fetches.
if(ZUB_OBJC)
  add_library(zub_objc_test_support STATIC
    ${ZUB_TEST_DIR}/ObjcTest.mm
    ${ZUB_TEST_DIR}/ObjcTestMain.mm
    ${ZUB_TEST_DIR}/ThrownType.cpp
    ${ZUB_TEST_DIR}/CountingDomainObject.cpp
    ${ZUB_TEST_DIR}/RecordedCompletion.mm
    ${ZUB_TEST_DIR}/RecordingObservers.mm
    ${ZUB_TEST_DIR}/FakeUrlTask.cpp
    ${ZUB_TEST_DIR}/ObjcConnectedBridge.cpp
    ${ZUB_TEST_DIR}/ObjcConnectedBridge.mm)
  target_include_directories(zub_objc_test_support PUBLIC ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR})
  target_link_libraries(zub_objc_test_support PUBLIC zubsdk_objc zub_test_support GTest::gtest)
  set_target_properties(zub_objc_test_support PROPERTIES UNITY_BUILD OFF)

  # The C++ (and Objective-C++) cores that tests of several areas share: the
  # simulator on loopback with small core bridges, the portal behind
  # FakePortal, a core bridge device, and the road fixture. Compiled once
  # here instead of in every executable that uses them (the simulator's core
  # makes them costly under the sanitizers); none of them depends on a
  # definition of the executable that links it. Every Objective-C test links
  # the archive, which adds only the members a test uses.
  add_library(zub_objc_test_cores STATIC
    ${PROJECT_SOURCE_DIR}/tests/objc/bridge/BridgeTestCore.cpp
    ${PROJECT_SOURCE_DIR}/tests/objc/connection/PortalTestCore.cpp
    ${PROJECT_SOURCE_DIR}/tests/objc/support/ObjcFakePortal.cpp
    ${PROJECT_SOURCE_DIR}/tests/objc/device/CoreBridgeDevice.cpp
    ${PROJECT_SOURCE_DIR}/tests/objc/e2e/ObjcRoad.mm)
  target_link_libraries(zub_objc_test_cores PUBLIC zub_objc_test_support zubsim_core)
  target_compile_options(zub_objc_test_cores PRIVATE ${ZUB_WARNING_OPTIONS} ${ZUB_TEST_CODE_OPTIONS})
  set_target_properties(zub_objc_test_cores PROPERTIES UNITY_BUILD OFF)
endif()
