# The IP scan of a /24 against a bare probe-and-GET baseline, in a network
# namespace lab of its own (the executable re-runs itself under
# "unshare -rn" and skips where that is refused). It borrows the tests' lab
# and process helpers, compiled in here since the benchmarks build without
# the tests.
find_package(GTest REQUIRED)
zub_add_bench(bridge_discovery_ipscan_bench SOURCES ${ZUB_BENCH_DIR}/IpscanBench.cpp
              ${PROJECT_SOURCE_DIR}/tests/test_support/netlab/NetLab.cpp
              ${PROJECT_SOURCE_DIR}/tests/test_support/Subprocess.cpp
              LIBS zubsim_core GTest::gtest)
target_include_directories(bridge_discovery_ipscan_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)

# Reading SSDP answers: hostile datagrams against ordinary answers (the
# shapes and the former expression reader are the tests' headers).
zub_add_bench(bridge_discovery_ssdp_reader_bench SOURCES ${ZUB_BENCH_DIR}/SsdpReaderBench.cpp)
target_include_directories(bridge_discovery_ssdp_reader_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
