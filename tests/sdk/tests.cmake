zub_add_test(sdk_swversion_test SOURCES ${ZUB_TEST_DIR}/SwVersionTest.cpp)
zub_add_test(sdk_settings_test SOURCES ${ZUB_TEST_DIR}/SdkTest.cpp)
zub_add_test(sdk_bridge_information_test SOURCES ${ZUB_TEST_DIR}/SdkBridgeInformationTest.cpp)
