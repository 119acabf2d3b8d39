zub_add_bench(knowledgebase_bench SOURCES ${ZUB_BENCH_DIR}/KnowledgeBaseBench.cpp)
