zub_add_test(sensor_test SOURCES ${ZUB_TEST_DIR}/SensorTest.cpp)
zub_add_test(sensor_family_test SOURCES ${ZUB_TEST_DIR}/SensorFamilyTest.cpp)
zub_add_test(compound_sensor_test SOURCES ${ZUB_TEST_DIR}/CompoundSensorTest.cpp)
zub_add_test(sensor_families_test SOURCES ${ZUB_TEST_DIR}/SensorFamiliesTest.cpp)
