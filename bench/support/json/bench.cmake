zub_add_bench(support_json_bench SOURCES ${ZUB_BENCH_DIR}/JSONNodeBench.cpp LIBS nlohmann_json::nlohmann_json)
# The peak-memory reader comes from the test helpers (header only).
target_include_directories(support_json_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
