zub_add_bench(zubparser_bench SOURCES ${ZUB_BENCH_DIR}/ResponseParserBench.cpp)
# The large-bridge text comes from the simulator's core through the test
# helpers' wrapper, compiled in here since the benchmarks build without the
# tests.
zub_add_bench(zubparser_resource_bench SOURCES ${ZUB_BENCH_DIR}/ResourceParserBench.cpp
              ${PROJECT_SOURCE_DIR}/tests/test_support/domain/LargeBridgeText.cpp
              LIBS zubsim_core)
target_include_directories(zubparser_resource_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
zub_add_bench(zubparser_resource_collections_bench SOURCES ${ZUB_BENCH_DIR}/ResourceCollectionsBench.cpp
              ${PROJECT_SOURCE_DIR}/tests/test_support/domain/LargeBridgeText.cpp
              LIBS zubsim_core)
target_include_directories(zubparser_resource_collections_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
zub_add_bench(full_configuration_bench SOURCES ${ZUB_BENCH_DIR}/FullConfigurationBench.cpp
              ${PROJECT_SOURCE_DIR}/tests/test_support/domain/LargeBridgeText.cpp
              LIBS zubsim_core nlohmann_json::nlohmann_json)
target_include_directories(full_configuration_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
