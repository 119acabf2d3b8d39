zub_add_test(bridge_version_test SOURCES ${ZUB_TEST_DIR}/BridgeVersionTest.cpp)
zub_add_test(bridge_configuration_parts_test SOURCES ${ZUB_TEST_DIR}/BridgeConfigurationPartsTest.cpp
             ${ZUB_TEST_DIR}/PartTable.cpp)
zub_add_test(bridge_configuration_part_rows_test SOURCES ${ZUB_TEST_DIR}/BridgeConfigurationPartRowsTest.cpp)
zub_add_test(system_software_update_test SOURCES ${ZUB_TEST_DIR}/SystemSoftwareUpdateTest.cpp)
zub_add_test(bridge_configuration_test SOURCES ${ZUB_TEST_DIR}/BridgeConfigurationTest.cpp)
