zub_add_test(color_converter_test SOURCES ${ZUB_TEST_DIR}/ColorConverterTest.cpp)
zub_add_test(color_test SOURCES ${ZUB_TEST_DIR}/ColorTest.cpp)
zub_add_test(error_logger_test SOURCES ${ZUB_TEST_DIR}/ErrorLoggerTest.cpp)
zub_add_test(bridge_path_method_constructor_test SOURCES ${ZUB_TEST_DIR}/BridgePathMethodConstructorTest.cpp)
