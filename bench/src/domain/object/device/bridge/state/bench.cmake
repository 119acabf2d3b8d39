# The large bridge's model and text come from the test helpers.
zub_add_bench(bridge_state_bench SOURCES ${ZUB_BENCH_DIR}/BridgeStateBench.cpp ${ZUB_BENCH_DIR}/BridgeStateUpdatersBench.cpp
              ${PROJECT_SOURCE_DIR}/tests/test_support/domain/ModelSamples.cpp
              ${PROJECT_SOURCE_DIR}/tests/test_support/domain/ModelSamplesScenesAndRules.cpp
              ${PROJECT_SOURCE_DIR}/tests/test_support/domain/LargeBridgeModel.cpp
              ${PROJECT_SOURCE_DIR}/tests/test_support/domain/LargeBridgeText.cpp
              LIBS zubsim_core)
target_include_directories(bridge_state_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR})

# One lights poll per light at 1,000 to 100,000 lights; its lights come from the test helpers.
zub_add_bench(lights_poll_bench SOURCES ${ZUB_BENCH_DIR}/LightsPollBench.cpp
              ${PROJECT_SOURCE_DIR}/tests/test_support/domain/ModelSamples.cpp)
target_include_directories(lights_poll_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR})
