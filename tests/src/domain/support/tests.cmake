zub_add_test(large_bridge_text_test SOURCES ${ZUB_TEST_DIR}/LargeBridgeTextTest.cpp)
