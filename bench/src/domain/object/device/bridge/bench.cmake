# The large bridge's model comes from the test helpers.
zub_add_bench(bridge_bench SOURCES ${ZUB_BENCH_DIR}/BridgeBench.cpp
              ${PROJECT_SOURCE_DIR}/tests/test_support/domain/ModelSamples.cpp
              ${PROJECT_SOURCE_DIR}/tests/test_support/domain/ModelSamplesScenesAndRules.cpp
              ${PROJECT_SOURCE_DIR}/tests/test_support/domain/LargeBridgeModel.cpp
              ${PROJECT_SOURCE_DIR}/tests/test_support/domain/LargeBridgeText.cpp
              LIBS zubsim_core)
target_include_directories(bridge_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR})

# The model road against the simulator as a process of its own.
zub_add_bench(large_bridge_road_bench SOURCES ${ZUB_BENCH_DIR}/LargeBridgeRoadBench.cpp
              LIBS CURL::libcurl nlohmann_json::nlohmann_json)
target_compile_definitions(large_bridge_road_bench PRIVATE ZUB_SIMULATOR="$<TARGET_FILE:zubsdk-bridge-sim>")
add_dependencies(large_bridge_road_bench zubsdk-bridge-sim)
target_include_directories(large_bridge_road_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR})
