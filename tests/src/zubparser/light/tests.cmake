zub_add_test(zubparser_light_json_test SOURCES ${ZUB_TEST_DIR}/LightJsonTest.cpp)
zub_add_test(zubparser_luminaire_test SOURCES ${ZUB_TEST_DIR}/LuminaireGroupingTest.cpp)
