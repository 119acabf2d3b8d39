# Driven by the objc_typed_collections tests (tests.cmake), as cmake -P with:
#   MODE        accept: SOURCE compiles, as Objective-C and as Objective-C++,
#               with every warning an error;
#               refuse: for each case of ZUB_WRONG_ELEMENT in SOURCE the
#               compile fails in both languages, with errors at that case's
#               line marked "refused" and nowhere else
#   SOURCE      the application file (TypedCollections.m)
#   OBJC_COMPILER OBJCXX_COMPILER
#   FLAGS_FILE  the binding's flags and include folders, one per line
cmake_minimum_required(VERSION 3.25)

file(STRINGS ${FLAGS_FILE} flags)
get_filename_component(source_name ${SOURCE} NAME)

# Compiles SOURCE as language (objc or objcxx) with the further arguments;
# sets <prefix>_status and <prefix>_output.
function(compile prefix language)
  if(language STREQUAL "objc")
    set(command ${OBJC_COMPILER} -x objective-c ${flags})
  else()
    # C++ exceptions off after the flags' -fexceptions, as the binding has them.
    set(command ${OBJCXX_COMPILER} -x objective-c++ -std=c++17 ${flags} -fno-cxx-exceptions)
  endif()
  execute_process(COMMAND ${command} -fsyntax-only -Wall -Wextra -Werror ${ARGN} ${SOURCE}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  set(${prefix}_status "${status}" PARENT_SCOPE)
  set(${prefix}_output "${out}${err}" PARENT_SCOPE)
endfunction()

set(failures "")
if(MODE STREQUAL "accept")
  foreach(language objc objcxx)
    compile(result ${language})
    if(NOT result_status EQUAL 0 OR NOT result_output STREQUAL "")
      list(APPEND failures "${language}: status ${result_status}\n${result_output}")
    endif()
  endforeach()
elseif(MODE STREQUAL "refuse")
  # The cases and the line each one marks.
  # One element per line: the source's semicolons would split the list, and
  # its square brackets would hold the lines' separators.
  file(READ ${SOURCE} text)
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "[" "(" text "${text}")
  string(REPLACE "]" ")" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(number 0)
  set(case "")
  set(cases "")
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^#(el)?if ZUB_WRONG_ELEMENT == ([0-9]+)$")
      set(case ${CMAKE_MATCH_2})
      list(APPEND cases ${case})
    elseif(line MATCHES "^#endif")
      set(case "")
    elseif(line MATCHES "// refused$")
      if(case STREQUAL "" OR DEFINED refused_${case})
        message(FATAL_ERROR "${source_name}:${number}: a line marked refused outside a case, or a second one in case ${case}")
      endif()
      set(refused_${case} ${number})
    endif()
  endforeach()
  if(NOT cases)
    message(FATAL_ERROR "${source_name} has no case of ZUB_WRONG_ELEMENT")
  endif()
  foreach(case IN LISTS cases)
    if(NOT DEFINED refused_${case})
      message(FATAL_ERROR "case ${case} of ${source_name} marks no line refused")
    endif()
    foreach(language objc objcxx)
      compile(result ${language} -DZUB_WRONG_ELEMENT=${case})
      string(REGEX MATCHALL "${source_name}:[0-9]+:[0-9]+: error:" errors "${result_output}")
      list(REMOVE_DUPLICATES errors)
      list(TRANSFORM errors REPLACE "^${source_name}:([0-9]+):.*$" "\\1")
      list(REMOVE_DUPLICATES errors)
      if(result_status EQUAL 0 OR NOT errors STREQUAL "${refused_${case}}")
        list(APPEND failures
             "case ${case} (${language}): expected an error at line ${refused_${case}} only, "
             "status ${result_status}, errors at [${errors}]\n${result_output}")
      endif()
    endforeach()
  endforeach()
else()
  message(FATAL_ERROR "MODE must be accept or refuse, not '${MODE}'")
endif()
if(failures)
  string(JOIN "\n" report ${failures})
  message(FATAL_ERROR "objc_typed_collections (${MODE}):\n${report}")
endif()
if(MODE STREQUAL "refuse")
  list(LENGTH cases case_count)
  message(STATUS "${case_count} cases, each refused in both languages at its line")
endif()
