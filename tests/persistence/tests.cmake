# The storage location may be set once per process: each executable below
# starts from its own unset state.
zub_add_test(persistence_storage_location_test SOURCES ${ZUB_TEST_DIR}/PersistenceTest.cpp)
zub_add_test(persistence_generic_data_test SOURCES ${ZUB_TEST_DIR}/GenericDataPersistenceTest.cpp)
