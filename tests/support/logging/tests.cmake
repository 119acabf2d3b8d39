zub_add_test(support_logging_log_test TSAN SOURCES ${ZUB_TEST_DIR}/LogTest.cpp)
zub_add_test(support_logging_logger_file_test SOURCES ${ZUB_TEST_DIR}/LoggerFileTest.cpp)
zub_add_test(support_logging_log_static_init_test SOURCES ${ZUB_TEST_DIR}/LogStaticInitTest.cpp)
