zub_add_test(support_persistence_db_test TSAN SOURCES
  ${ZUB_TEST_DIR}/DbTest.cpp
  ${ZUB_TEST_DIR}/DbProviderTest.cpp
  ${ZUB_TEST_DIR}/PersistenceTest.cpp
  LIBS SQLite::SQLite3)
# Before any storage location is set: process-wide state of its own.
zub_add_test(support_persistence_no_location_test SOURCES ${ZUB_TEST_DIR}/DbProviderNoLocationTest.cpp)
