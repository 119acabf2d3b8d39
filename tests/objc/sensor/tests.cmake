# Sensors from Objective-C: the class choice of sensors, configurations and
# states, the base values with the pending cache, and the ten kinds.
zub_add_objc_test(objc_sensor_test SOURCES
  ${ZUB_TEST_DIR}/SensorTest.mm)
# The small model's sensors read from a connected bridge, and a configuration
# update sent to the bridge simulator.
zub_add_objc_test(objc_sensor_road_test SOURCES
  ${ZUB_TEST_DIR}/SensorRoadTest.mm)
