# Light points, light states with their colours, and light configurations.
zub_add_objc_test(objc_light_test SOURCES
  ${ZUB_TEST_DIR}/LightTest.mm)
