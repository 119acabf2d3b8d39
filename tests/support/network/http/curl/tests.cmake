zub_add_test(support_network_http_curl_response_parsing_test SOURCES ${ZUB_TEST_DIR}/CurlResponseParsingTest.cpp
             LIBS CURL::libcurl)
zub_add_test(support_network_http_curl_client_test TSAN SOURCES ${ZUB_TEST_DIR}/CurlHttpClientTest.cpp
             LIBS CURL::libcurl)
zub_add_test(support_network_http_curl_client_tls_test TSAN SOURCES ${ZUB_TEST_DIR}/CurlHttpClientTlsTest.cpp
             LIBS CURL::libcurl)
zub_add_test(support_network_http_curl_default_client_test TSAN SOURCES ${ZUB_TEST_DIR}/CurlDefaultClientTest.cpp)
zub_add_test(support_network_http_curl_delivery_pool_test TSAN SOURCES ${ZUB_TEST_DIR}/DeliveryPoolTest.cpp)
zub_add_test(support_network_http_curl_look_before_sleep_test SOURCES ${ZUB_TEST_DIR}/LookBeforeSleepTest.cpp)
zub_add_test(support_network_http_curl_answer_limit_test SOURCES ${ZUB_TEST_DIR}/CurlAnswerLimitTest.cpp
             LIBS CURL::libcurl)
