zub_add_bench(zubparser_bench SOURCES ${ZUB_BENCH_DIR}/ResponseParserBench.cpp)
