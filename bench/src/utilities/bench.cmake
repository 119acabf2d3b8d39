zub_add_bench(color_converter_bench SOURCES ${ZUB_BENCH_DIR}/ColorConverterBench.cpp)
