# The sensors are the shared sample sensors of the tests, built from the same
# source files.
zub_add_bench(sensor_families_bench SOURCES ${ZUB_BENCH_DIR}/SensorFamiliesBench.cpp
              ${PROJECT_SOURCE_DIR}/tests/test_support/domain/ModelSamples.cpp
              ${PROJECT_SOURCE_DIR}/tests/test_support/domain/ModelSamplesSensorFamilies.cpp)
target_include_directories(sensor_families_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
