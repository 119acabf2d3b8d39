# Devices, their states, configurations and software-update records, and the
# device-search status.
zub_add_objc_test(objc_device_test SOURCES
  ${ZUB_TEST_DIR}/DeviceTest.mm
  ${ZUB_TEST_DIR}/CompoundLightTest.mm)
# Updates and fetches of devices, and compound-light updates by update mode,
# against the bridge simulator, also under ThreadSanitizer.
zub_add_objc_test(objc_device_road_test TSAN SOURCES
  ${ZUB_TEST_DIR}/DeviceRoadTest.mm
  ${ZUB_TEST_DIR}/CompoundLightRoadTest.mm)
