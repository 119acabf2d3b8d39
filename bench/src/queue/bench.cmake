# The stub items and their samples come from the test helpers, compiled in
# here since the benchmarks build without the tests.
set(ZUB_QUEUE_BENCH_TEST_SUPPORT ${PROJECT_SOURCE_DIR}/tests/test_support)
zub_add_bench(queue_optimizer_bench SOURCES ${ZUB_BENCH_DIR}/QueueOptimizerBench.cpp
              ${ZUB_QUEUE_BENCH_TEST_SUPPORT}/queue/StubQueueItem.cpp
              ${ZUB_QUEUE_BENCH_TEST_SUPPORT}/queue/QueueItemSamples.cpp)
target_include_directories(queue_optimizer_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)

# The rate-limit rows: one executable per HTTP transport (the process has
# one). The bridge in model mode, the item kind and the connection come from
# the test helpers.
set(ZUB_QUEUE_RATE_BENCH_SOURCES ${ZUB_BENCH_DIR}/QueueRateHarness.cpp
    ${ZUB_QUEUE_BENCH_TEST_SUPPORT}/domain/RecordingBridge.cpp
    ${ZUB_QUEUE_BENCH_TEST_SUPPORT}/queue/ClipRequestItem.cpp
    ${ZUB_QUEUE_BENCH_TEST_SUPPORT}/connection/StubConnectionState.cpp
    ${ZUB_QUEUE_BENCH_TEST_SUPPORT}/connection/TestBridgeConnection.cpp
    ${ZUB_QUEUE_BENCH_TEST_SUPPORT}/connection/FakeHeartbeatManager.cpp)
# Rows over answers that come back at once (no network).
set(ZUB_QUEUE_INSTANT_ANSWERS_SOURCES ${ZUB_BENCH_DIR}/InstantAnswersTransport.cpp
    ${ZUB_QUEUE_BENCH_TEST_SUPPORT}/http/TestHttpClient.cpp)
zub_add_bench(queue_rate_bench SOURCES ${ZUB_BENCH_DIR}/QueueRateBench.cpp ${ZUB_QUEUE_RATE_BENCH_SOURCES}
              ${ZUB_QUEUE_INSTANT_ANSWERS_SOURCES})
target_include_directories(queue_rate_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
# The fake bridge answers through the simulator's core.
zub_add_bench(queue_rate_fake_bridge_bench SOURCES ${ZUB_BENCH_DIR}/QueueRateFakeBridgeBench.cpp
              ${ZUB_QUEUE_RATE_BENCH_SOURCES}
              ${ZUB_QUEUE_BENCH_TEST_SUPPORT}/bridge/FakeBridge.cpp
              LIBS zubsim_core)
target_include_directories(queue_rate_fake_bridge_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
