zub_add_test(clip_value_test TSAN SOURCES ${ZUB_TEST_DIR}/ValueTypedTest.cpp ${ZUB_TEST_DIR}/ValueEdgeCaseTest.cpp
             ${ZUB_TEST_DIR}/HeldTest.cpp)
zub_add_test(clip_enumeration_test SOURCES ${ZUB_TEST_DIR}/EnumerationTest.cpp)
zub_add_test(clip_constants_test SOURCES ${ZUB_TEST_DIR}/ConstantsTest.cpp)
