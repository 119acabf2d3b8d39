# The connection, the bridge in model mode, the fake bridge and the large
# bridge's text come from the test helpers, compiled in here since the
# benchmarks build without the tests. The fake bridge's server runs on
# cpp-httplib and its certificates need OpenSSL.
set(ZUB_HEARTBEAT_BENCH_TEST_SUPPORT ${PROJECT_SOURCE_DIR}/tests/test_support)
find_package(PkgConfig REQUIRED)
find_package(OpenSSL REQUIRED)
pkg_check_modules(CPP_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
zub_add_bench(heartbeat_poll_bench SOURCES ${ZUB_BENCH_DIR}/HeartbeatPollBench.cpp
              ${ZUB_HEARTBEAT_BENCH_TEST_SUPPORT}/domain/RecordingBridge.cpp
              ${ZUB_HEARTBEAT_BENCH_TEST_SUPPORT}/domain/LargeBridgeText.cpp
              ${ZUB_HEARTBEAT_BENCH_TEST_SUPPORT}/connection/StubConnectionState.cpp
              ${ZUB_HEARTBEAT_BENCH_TEST_SUPPORT}/connection/TestBridgeConnection.cpp
              ${ZUB_HEARTBEAT_BENCH_TEST_SUPPORT}/bridge/FakeBridge.cpp
              ${ZUB_HEARTBEAT_BENCH_TEST_SUPPORT}/LoopbackHttpServer.cpp
              ${ZUB_HEARTBEAT_BENCH_TEST_SUPPORT}/TestCertificateAuthority.cpp
              LIBS PkgConfig::CPP_HTTPLIB OpenSSL::SSL OpenSSL::Crypto)
target_include_directories(heartbeat_poll_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
