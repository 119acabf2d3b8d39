zub_add_test(time_pattern_test SOURCES ${ZUB_TEST_DIR}/TimePatternTest.cpp)
zub_add_test(time_pattern_factory_test SOURCES ${ZUB_TEST_DIR}/TimePatternFactoryTest.cpp)
zub_add_test(time_pattern_builder_test SOURCES ${ZUB_TEST_DIR}/TimePatternBuilderTest.cpp)
