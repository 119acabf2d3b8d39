zub_add_bench(time_pattern_factory_bench SOURCES ${ZUB_BENCH_DIR}/TimePatternFactoryBench.cpp)
