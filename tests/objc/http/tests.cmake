# Its own process: the HTTP client is set once per process (the client's
# helpers and outcome table are tested in objc_concurrency_test,
# tests/objc/tests.cmake).
zub_add_objc_test(objc_http_client_road_test SOURCES
  ${ZUB_TEST_DIR}/ObjcHttpClientRoadTest.cpp LIBS zubsim_core)
