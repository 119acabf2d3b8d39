zub_add_test(zubparser_generated_sections_test SOURCES ${ZUB_TEST_DIR}/GeneratedSectionsTest.cpp)
