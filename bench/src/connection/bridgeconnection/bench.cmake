# The fake bridge and the stub states come from the test helpers, compiled in
# here since the benchmarks build without the tests; the bridge answers
# through the simulator's core.
set(ZUB_BENCH_TEST_SUPPORT ${PROJECT_SOURCE_DIR}/tests/test_support)
zub_add_bench(bridge_connection_bench SOURCES ${ZUB_BENCH_DIR}/BridgeConnectionBench.cpp
              ${ZUB_BENCH_TEST_SUPPORT}/bridge/FakeBridge.cpp
              ${ZUB_BENCH_TEST_SUPPORT}/connection/StubConnectionState.cpp
              ${ZUB_BENCH_TEST_SUPPORT}/connection/TestBridgeConnection.cpp
              ${ZUB_BENCH_TEST_SUPPORT}/connection/FakeHeartbeatManager.cpp
              LIBS zubsim_core)
target_include_directories(bridge_connection_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
