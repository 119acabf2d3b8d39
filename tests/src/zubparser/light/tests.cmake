zub_add_test(zubparser_light_json_test SOURCES ${ZUB_TEST_DIR}/LightJsonTest.cpp)
# The hostile-size case builds and groups 50,000 light sources a few times:
# minutes of a loaded machine's wall clock under the sanitizers.
zub_add_test(zubparser_luminaire_test TIMEOUT 900 SOURCES ${ZUB_TEST_DIR}/LuminaireGroupingTest.cpp)
