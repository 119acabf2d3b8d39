# The watch build's HTTP client: its helpers and outcome table with the
# scripted URL transport, and the Linux transport against loopback servers.
zub_add_objc_test(objc_http_client_test TSAN SOURCES
  ${ZUB_TEST_DIR}/ObjcHttpClientTest.cpp)
