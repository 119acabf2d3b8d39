zub_add_test(color_models_test SOURCES ${ZUB_TEST_DIR}/ColorModelsTest.cpp)
zub_add_test(color_temperature_test SOURCES ${ZUB_TEST_DIR}/ColorTemperatureTest.cpp ${ZUB_TEST_DIR}/SpectralLocusTest.cpp)
zub_add_test(color_gamut_mapping_test SOURCES ${ZUB_TEST_DIR}/CGeometryTest.cpp ${ZUB_TEST_DIR}/InterpolationTest.cpp
             ${ZUB_TEST_DIR}/CColorSpaceMappingWarpTest.cpp ${ZUB_TEST_DIR}/CSaturationWhiteTargetTest.cpp)
# Its own process: the white-target table must still be unbuilt when the two
# threads race for it.
zub_add_test(color_white_target_once_test TSAN SOURCES ${ZUB_TEST_DIR}/CSaturationWhiteTargetOnceTest.cpp)
