# The watch build's HTTP client: its helpers and outcome table with the
# scripted URL transport, and the Linux transport against loopback servers.
zub_add_objc_test(objc_http_client_test TSAN SOURCES
  ${ZUB_TEST_DIR}/ObjcHttpClientTest.cpp)
# Its own process: the HTTP client is set once per process.
zub_add_objc_test(objc_http_client_road_test SOURCES
  ${ZUB_TEST_DIR}/ObjcHttpClientRoadTest.cpp LIBS zubsim_core)
