# One line adds a test executable:
#
#   zub_add_test(<name> [TSAN] SOURCES a.cpp b.cpp [LIBS extra...])
#
# Each executable is one CTest test, so a test that needs its own process-wide
# state (storage location, HTTP client) simply gets its own executable.
# TSAN marks tests of concurrency code: they are also built and run in the
# ThreadSanitizer tree, where every other test is skipped.
find_package(GTest REQUIRED)
include(GoogleTest)

function(zub_add_test name)
  cmake_parse_arguments(T "TSAN" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(ZUB_TSAN_ONLY AND NOT T_TSAN)
    return()
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE zubsdk zub_test_support GTest::gtest GTest::gmock GTest::gtest_main ${T_LIBS})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  add_test(NAME ${name} COMMAND ${name})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT})
  if(T_TSAN)
    set_tests_properties(${name} PROPERTIES LABELS tsan)
  endif()
endfunction()
