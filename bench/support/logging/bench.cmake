zub_add_bench(support_logging_log_bench SOURCES ${ZUB_BENCH_DIR}/LogBench.cpp)
