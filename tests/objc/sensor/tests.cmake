# Sensors from Objective-C: the class choice of sensors, configurations and
# states, the base values with the pending cache, and the ten kinds. Its own
# executable: it makes the test sensor family's configuration in
# Objective-C++, so clang emits that class's vtable too, and where the linker
# keeps clang's copy, GCC's vptr check in the test support's sample sensors
# (used by objc_model_test) rejects the objects they make.
zub_add_objc_test(objc_sensor_test SOURCES
  ${ZUB_TEST_DIR}/SensorTest.mm)
