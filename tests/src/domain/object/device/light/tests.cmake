zub_add_test(light_state_test SOURCES ${ZUB_TEST_DIR}/LightStateTest.cpp)
zub_add_test(light_point_test SOURCES ${ZUB_TEST_DIR}/LightPointTest.cpp)
