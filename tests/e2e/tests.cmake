zub_add_test(e2e_address_check_test SOURCES ${ZUB_TEST_DIR}/AddressCheckRoadTest.cpp LIBS zubsim_core)
