# Helpers shared by the Objective-C tests: the ObjcTest fixture, main() with
# its storage environment, the C++ side of exception checks, the counting
# core object, the recording completion blocks and the connected-bridge
# fixture of updates and fetches.
if(ZUB_OBJC)
  add_library(zub_objc_test_support STATIC
    ${ZUB_TEST_DIR}/ObjcTest.mm
    ${ZUB_TEST_DIR}/ObjcTestMain.mm
    ${ZUB_TEST_DIR}/ThrownType.cpp
    ${ZUB_TEST_DIR}/CountingDomainObject.cpp
    ${ZUB_TEST_DIR}/RecordedCompletion.mm
    ${ZUB_TEST_DIR}/FakeUrlTask.cpp
    ${ZUB_TEST_DIR}/ObjcConnectedBridge.cpp
    ${ZUB_TEST_DIR}/ObjcConnectedBridge.mm)
  target_include_directories(zub_objc_test_support PUBLIC ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR})
  target_link_libraries(zub_objc_test_support PUBLIC zubsdk_objc zub_test_support GTest::gtest)
  set_target_properties(zub_objc_test_support PROPERTIES UNITY_BUILD OFF)
endif()
