zub_add_bench(support_json_bench SOURCES ${ZUB_BENCH_DIR}/JSONNodeBench.cpp LIBS nlohmann_json::nlohmann_json)
