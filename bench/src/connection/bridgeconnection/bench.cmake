# The fake bridge and the stub states come from the test helpers, compiled in
# here since the benchmarks build without the tests. Its server runs on
# cpp-httplib (Debian's build: its pkg-config flags carry the defines its
# library was built with) and its certificates need OpenSSL.
find_package(PkgConfig REQUIRED)
find_package(OpenSSL REQUIRED)
pkg_check_modules(CPP_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
set(ZUB_BENCH_TEST_SUPPORT ${PROJECT_SOURCE_DIR}/tests/test_support)
zub_add_bench(bridge_connection_bench SOURCES ${ZUB_BENCH_DIR}/BridgeConnectionBench.cpp
              ${ZUB_BENCH_TEST_SUPPORT}/bridge/FakeBridge.cpp
              ${ZUB_BENCH_TEST_SUPPORT}/LoopbackHttpServer.cpp
              ${ZUB_BENCH_TEST_SUPPORT}/TestCertificateAuthority.cpp
              ${ZUB_BENCH_TEST_SUPPORT}/connection/StubConnectionState.cpp
              ${ZUB_BENCH_TEST_SUPPORT}/connection/TestBridgeConnection.cpp
              LIBS PkgConfig::CPP_HTTPLIB OpenSSL::SSL OpenSSL::Crypto)
target_include_directories(bridge_connection_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
