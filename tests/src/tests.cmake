zub_add_test(enum_names_test SOURCES ${ZUB_TEST_DIR}/EnumNamesTest.cpp)
zub_add_test(thread_edges_test TSAN SOURCES ${ZUB_TEST_DIR}/ThreadEdgesTest.cpp)
