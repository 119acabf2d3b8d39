zub_add_bench(color_space_mapping_bench SOURCES ${ZUB_BENCH_DIR}/ColorSpaceMappingBench.cpp)
