# The zeroing weak references: loads racing an object's last release. An
# executable of its own, so that its class is used before the process forms
# its first weak reference (the other platform seams are tested in
# objc_concurrency_test, tests/objc/tests.cmake).
zub_add_objc_test(objc_weak_table_test TSAN SOURCES
  ${ZUB_TEST_DIR}/WeakTableTest.mm)

# GNUstep's blocks that live as long as the process, in an application under
# LeakSanitizer whose shim was built without sanitizers (an SDK built for
# release): the warm-up's source compiled here without this tree's sanitizer
# options, into a plain Objective-C program with the leak checker on and the
# binding's suppressions. It fails when a leak is reported at exit.
if(ZUB_OBJC AND ZUB_SANITIZE MATCHES "address")
  add_library(zub_objc_warm_up_unsanitized OBJECT
    ${PROJECT_SOURCE_DIR}/wrappers/objc/platform/linux/gnustep_warm_up.m)
  set_target_properties(zub_objc_warm_up_unsanitized PROPERTIES COMPILE_OPTIONS "" UNITY_BUILD OFF)
  target_link_libraries(zub_objc_warm_up_unsanitized PRIVATE zub_objc_platform)
  add_executable(objc_gnustep_warm_up_program ${ZUB_TEST_DIR}/GnustepWarmUpUnderLeakChecker.m
                 $<TARGET_OBJECTS:zub_objc_warm_up_unsanitized>)
  target_link_libraries(objc_gnustep_warm_up_program PRIVATE zub_objc_platform)
  set_target_properties(objc_gnustep_warm_up_program PROPERTIES LINKER_LANGUAGE CXX UNITY_BUILD OFF)
  zub_register_test(objc_gnustep_warm_up_under_leak_checker objc_gnustep_warm_up_program "" FALSE
                    ${ZUB_OBJC_TEST_ENVIRONMENT})
endif()
