# The large bridge's model comes from the test helpers.
zub_add_bench(bridge_bench SOURCES ${ZUB_BENCH_DIR}/BridgeBench.cpp
              ${PROJECT_SOURCE_DIR}/tests/test_support/domain/ModelSamples.cpp
              ${PROJECT_SOURCE_DIR}/tests/test_support/domain/ModelSamplesScenesAndRules.cpp
              ${PROJECT_SOURCE_DIR}/tests/test_support/domain/LargeBridgeModel.cpp
              ${PROJECT_SOURCE_DIR}/tests/test_support/domain/LargeBridgeText.cpp
              LIBS zubsim_core)
target_include_directories(bridge_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR})
