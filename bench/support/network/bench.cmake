zub_add_bench(support_network_pin_lookup_bench SOURCES ${ZUB_BENCH_DIR}/PinLookupBench.cpp)
