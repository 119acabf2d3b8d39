zub_add_bench(persistence_db_bench SOURCES ${ZUB_BENCH_DIR}/DbBench.cpp)
