zub_add_test(color_converter_test SOURCES ${ZUB_TEST_DIR}/ColorConverterTest.cpp)
