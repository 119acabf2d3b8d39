zub_add_bench(support_std_vector_bench SOURCES ${ZUB_BENCH_DIR}/VectorBench.cpp)
