zub_add_bench(support_threading_bench SOURCES ${ZUB_BENCH_DIR}/ThreadingBench.cpp)
