# The document generator comes from the test helpers, compiled in here since
# the benchmarks build without the tests.
zub_add_bench(zubparser_sensor_bench SOURCES ${ZUB_BENCH_DIR}/SensorCollectionBench.cpp
              ${PROJECT_SOURCE_DIR}/tests/test_support/domain/LargeBridgeText.cpp
              LIBS zubsim_core)
target_include_directories(zubparser_sensor_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
