zub_add_test(support_network_http_util_test SOURCES ${ZUB_TEST_DIR}/URLEncoderTest.cpp)
