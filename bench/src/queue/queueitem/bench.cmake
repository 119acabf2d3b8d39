# The connection, transport and bridge helpers come from the test helpers,
# compiled in here since the benchmarks build without the tests.
set(ZUB_QUEUE_ITEM_BENCH_TEST_SUPPORT ${PROJECT_SOURCE_DIR}/tests/test_support)
zub_add_bench(light_state_update_bench SOURCES ${ZUB_BENCH_DIR}/LightStateUpdateBench.cpp
              ${ZUB_QUEUE_ITEM_BENCH_TEST_SUPPORT}/http/TestHttpClient.cpp
              ${ZUB_QUEUE_ITEM_BENCH_TEST_SUPPORT}/connection/StubConnectionState.cpp
              ${ZUB_QUEUE_ITEM_BENCH_TEST_SUPPORT}/connection/TestBridgeConnection.cpp
              ${ZUB_QUEUE_ITEM_BENCH_TEST_SUPPORT}/connection/FakeHeartbeatManager.cpp
              ${ZUB_QUEUE_ITEM_BENCH_TEST_SUPPORT}/domain/RecordingBridge.cpp)
target_include_directories(light_state_update_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)

# The queue's rate-limit rows with the model's light-state and group items;
# the harness and its helpers are the queue benchmark's (bench/src/queue).
zub_add_bench(queue_rate_model_items_bench SOURCES ${ZUB_BENCH_DIR}/QueueRateModelItemsBench.cpp
              ${ZUB_QUEUE_RATE_BENCH_SOURCES} ${ZUB_QUEUE_INSTANT_ANSWERS_SOURCES})
target_include_directories(queue_rate_model_items_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
