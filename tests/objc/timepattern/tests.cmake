# The Objective-C time patterns over the core's pattern classes.
zub_add_objc_test(objc_time_pattern_test SOURCES
  ${ZUB_TEST_DIR}/TimePatternTest.mm)
