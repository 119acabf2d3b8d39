# The stub items and their samples come from the test helpers, compiled in
# here since the benchmarks build without the tests.
set(ZUB_QUEUE_BENCH_TEST_SUPPORT ${PROJECT_SOURCE_DIR}/tests/test_support)
zub_add_bench(queue_optimizer_bench SOURCES ${ZUB_BENCH_DIR}/QueueOptimizerBench.cpp
              ${ZUB_QUEUE_BENCH_TEST_SUPPORT}/queue/StubQueueItem.cpp
              ${ZUB_QUEUE_BENCH_TEST_SUPPORT}/queue/QueueItemSamples.cpp)
target_include_directories(queue_optimizer_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
