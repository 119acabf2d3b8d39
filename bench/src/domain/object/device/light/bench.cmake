# The lights are the shared sample lights of the tests, built from the same
# source file.
zub_add_bench(light_bench SOURCES ${ZUB_BENCH_DIR}/LightBench.cpp
              ${PROJECT_SOURCE_DIR}/tests/test_support/domain/ModelSamples.cpp)
target_include_directories(light_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
