# Connection options, the token pair, queue options and the backup part.
zub_add_objc_test(objc_connection_options_test SOURCES
  ${ZUB_TEST_DIR}/ConnectionOptionsTest.mm)
