zub_add_test(support_std_util_integer_conversion_test TSAN SOURCES ${ZUB_TEST_DIR}/IntegerConversionTest.cpp)
zub_add_test(support_std_util_string_util_test TSAN SOURCES ${ZUB_TEST_DIR}/StringUtilTest.cpp)
zub_add_test(support_std_util_random_test TSAN SOURCES ${ZUB_TEST_DIR}/RandomTest.cpp)
zub_add_test(support_std_util_to_string_test SOURCES ${ZUB_TEST_DIR}/ToStringTest.cpp)
