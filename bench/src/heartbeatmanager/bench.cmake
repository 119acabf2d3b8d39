# The connection, the bridge in model mode and the fake bridge come from the
# test helpers, compiled in here since the benchmarks build without the
# tests; the fake bridge answers, and the large bridge's text is made,
# through the simulator's core.
set(ZUB_HEARTBEAT_BENCH_TEST_SUPPORT ${PROJECT_SOURCE_DIR}/tests/test_support)
zub_add_bench(heartbeat_poll_bench SOURCES ${ZUB_BENCH_DIR}/HeartbeatPollBench.cpp
              ${ZUB_HEARTBEAT_BENCH_TEST_SUPPORT}/domain/RecordingBridge.cpp
              ${ZUB_HEARTBEAT_BENCH_TEST_SUPPORT}/domain/LargeBridgeText.cpp
              ${ZUB_HEARTBEAT_BENCH_TEST_SUPPORT}/connection/StubConnectionState.cpp
              ${ZUB_HEARTBEAT_BENCH_TEST_SUPPORT}/connection/TestBridgeConnection.cpp
              ${ZUB_HEARTBEAT_BENCH_TEST_SUPPORT}/connection/FakeHeartbeatManager.cpp
              ${ZUB_HEARTBEAT_BENCH_TEST_SUPPORT}/bridge/FakeBridge.cpp
              LIBS zubsim_core)
target_include_directories(heartbeat_poll_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
