# Checks a test group (see ZubTesting.cmake): every test the executable holds
# is selected by exactly one CTest test's filter, and every filter selects at
# least one test, so that no test is left out of the run or run twice.
#
#   cmake -DEXECUTABLE=<group executable> -DFILTERS=<group>.filters -P ZubTestGroupCheck.cmake
#
# FILTERS holds one line per CTest test: its name, a space, its gtest filter
# (positive patterns only, joined by ':').

execute_process(COMMAND ${EXECUTABLE} --gtest_list_tests
                OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${EXECUTABLE} --gtest_list_tests failed: ${status}")
endif()

# The listing: "Suite." lines, then "  Test" lines; either may end in a
# "# TypeParam = ..." or "# GetParam() = ..." comment.
string(REPLACE ";" "," listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(tests "")
set(suite "")
foreach(line ${lines})
  string(REGEX REPLACE "[ ]*#.*$" "" line "${line}")
  if(line MATCHES "^  (.+)$")
    list(APPEND tests "${suite}${CMAKE_MATCH_1}")
  elseif(line MATCHES "^([^ ].*\\.)$")
    set(suite "${CMAKE_MATCH_1}")
  endif()
endforeach()
if(NOT tests)
  message(FATAL_ERROR "${EXECUTABLE} lists no tests")
endif()

file(STRINGS ${FILTERS} members)
set(errors "")
foreach(test ${tests})
  set(counts_${test} 0)
endforeach()
foreach(member ${members})
  string(REGEX MATCH "^([^ ]+) (.+)$" ignored "${member}")
  set(name "${CMAKE_MATCH_1}")
  string(REPLACE ":" ";" patterns "${CMAKE_MATCH_2}")
  set(alternatives "")
  foreach(pattern ${patterns})
    string(REGEX REPLACE "([][.+^$()|\\\\])" "\\\\\\1" pattern "${pattern}")
    string(REPLACE "*" ".*" pattern "${pattern}")
    string(REPLACE "?" "." pattern "${pattern}")
    list(APPEND alternatives "${pattern}")
  endforeach()
  string(JOIN "|" regex ${alternatives})
  set(selected 0)
  foreach(test ${tests})
    if(test MATCHES "^(${regex})$")
      math(EXPR selected "${selected} + 1")
      math(EXPR counts_${test} "${counts_${test}} + 1")
    endif()
  endforeach()
  if(selected EQUAL 0)
    list(APPEND errors "${name}: its filter selects no test")
  endif()
endforeach()
foreach(test ${tests})
  if(NOT counts_${test} EQUAL 1)
    list(APPEND errors "${test}: selected by ${counts_${test}} tests instead of one")
  endif()
endforeach()
if(errors)
  string(JOIN "\n  " report ${errors})
  message(FATAL_ERROR "Test group ${EXECUTABLE}:\n  ${report}")
endif()
list(LENGTH tests count)
list(LENGTH members member_count)
message(STATUS "${count} tests, each selected by exactly one of ${member_count} filters")
