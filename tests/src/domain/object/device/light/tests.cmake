zub_add_test(light_state_test SOURCES ${ZUB_TEST_DIR}/LightStateTest.cpp)
zub_add_test(light_point_test SOURCES ${ZUB_TEST_DIR}/LightPointTest.cpp)
zub_add_test(compound_light_util_test SOURCES ${ZUB_TEST_DIR}/CompoundLightUtilTest.cpp)
zub_add_test(compound_light_test SOURCES ${ZUB_TEST_DIR}/CompoundLightTest.cpp ${ZUB_TEST_DIR}/CompoundContractTest.cpp)
