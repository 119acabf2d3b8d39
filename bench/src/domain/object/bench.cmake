# The sample model and the test bridge state come from the test helpers.
zub_add_bench(compound_light_bench SOURCES ${ZUB_BENCH_DIR}/CompoundLightBench.cpp
              ${PROJECT_SOURCE_DIR}/tests/test_support/domain/ModelSamples.cpp
              ${PROJECT_SOURCE_DIR}/tests/test_support/domain/StubBridgeState.cpp)
target_include_directories(compound_light_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR})
# The large bridge's model and text come from the test helpers.
zub_add_bench(clip_domain_object_resolver_bench SOURCES ${ZUB_BENCH_DIR}/ClipDomainObjectResolverBench.cpp
              ${PROJECT_SOURCE_DIR}/tests/test_support/domain/ModelSamples.cpp
              ${PROJECT_SOURCE_DIR}/tests/test_support/domain/ModelSamplesScenesAndRules.cpp
              ${PROJECT_SOURCE_DIR}/tests/test_support/domain/LargeBridgeModel.cpp
              ${PROJECT_SOURCE_DIR}/tests/test_support/domain/LargeBridgeText.cpp
              LIBS zubsim_core)
target_include_directories(clip_domain_object_resolver_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR})
