zub_add_test(connection_options_test TSAN SOURCES ${ZUB_TEST_DIR}/ConnectionOptionsTest.cpp)
zub_add_test(connection_event_dispatcher_test TSAN SOURCES ${ZUB_TEST_DIR}/EventDispatcherTest.cpp)
zub_add_test(connection_request_callback_dispatcher_test SOURCES ${ZUB_TEST_DIR}/RequestCallbackDispatcherTest.cpp)
