# One line adds a benchmark executable:  zub_add_bench(<name> SOURCES a.cpp [LIBS ...])
# Benchmarks are never registered with CTest; scripts/bench.sh runs them all.
find_package(benchmark REQUIRED)

function(zub_add_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE zubsdk benchmark::benchmark_main ${B_LIBS})
  target_compile_options(${name} PRIVATE ${ZUB_WARNING_OPTIONS})
  set_property(GLOBAL APPEND PROPERTY ZUB_BENCHMARKS ${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench/bin)
endfunction()
