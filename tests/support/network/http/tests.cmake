zub_add_test(support_network_http_response_test SOURCES ${ZUB_TEST_DIR}/HttpResponseTest.cpp)
zub_add_test(support_network_http_request_test TSAN SOURCES ${ZUB_TEST_DIR}/HttpRequestTest.cpp)
zub_add_test(support_network_http_monitor_test TSAN SOURCES ${ZUB_TEST_DIR}/HttpMonitorTest.cpp)
zub_add_test(support_network_http_request_executor_test TSAN SOURCES ${ZUB_TEST_DIR}/HttpRequestExecutorTest.cpp)
