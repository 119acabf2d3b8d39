zub_add_test(enum_names_test SOURCES ${ZUB_TEST_DIR}/EnumNamesTest.cpp)
