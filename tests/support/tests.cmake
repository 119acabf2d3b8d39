zub_add_test(support_version_test SOURCES ${ZUB_TEST_DIR}/VersionTest.cpp)
