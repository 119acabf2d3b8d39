zub_add_test(zubparser_sensor_json_test SOURCES ${ZUB_TEST_DIR}/SensorJsonTest.cpp)
zub_add_test(zubparser_compound_sensor_test SOURCES ${ZUB_TEST_DIR}/CompoundSensorUtilsTest.cpp)
zub_add_test(zubparser_sensor_fuzz_test SOURCES ${ZUB_TEST_DIR}/SensorFuzzTest.cpp)
