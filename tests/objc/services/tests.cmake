# The SDK services from Objective-C: settings, log levels, the watch console
# logger and device entries. Its own executable: it sets the process's URLs,
# proxy, log levels and console logger.
zub_add_objc_test(objc_services_test SOURCES
  ${ZUB_TEST_DIR}/ServicesTest.mm
  ${ZUB_TEST_DIR}/EntryDevice.cpp LIBS zubsim_core)
# Its own process and main(): the storage location is set once per process.
zub_add_objc_test(objc_persistence_test SOURCES
  ${ZUB_TEST_DIR}/PersistenceTest.mm)
