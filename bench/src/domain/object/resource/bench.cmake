# Scenes and rules come from the shared sample model of the tests.
zub_add_bench(scene_rule_bench SOURCES ${ZUB_BENCH_DIR}/SceneRuleBench.cpp
              ${PROJECT_SOURCE_DIR}/tests/test_support/domain/ModelSamples.cpp
              ${PROJECT_SOURCE_DIR}/tests/test_support/domain/ModelSamplesScenesAndRules.cpp
              ${PROJECT_SOURCE_DIR}/tests/test_support/domain/StubBridgeState.cpp)
target_include_directories(scene_rule_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR})
