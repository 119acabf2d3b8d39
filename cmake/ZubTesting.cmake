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

# Compile options of test code (see ZUB_TEST_CODE_FLAGS in the top-level list).
separate_arguments(ZUB_TEST_CODE_OPTIONS UNIX_COMMAND "${ZUB_TEST_CODE_FLAGS}")

# Every test parses GoogleTest, gmock and the same standard headers; they are
# parsed once into a precompiled header that each test executable reuses.
# The PCH target is compiled with exactly the tests' options, which reuse
# requires. It holds third-party and standard headers only, so a test still
# includes what it uses, and editing a project header never rebuilds it.
option(ZUB_TEST_PCH "Precompile the test executables' common headers" ON)
if(ZUB_TEST_PCH)
  # An executable like the tests, so that it is compiled as position-
  # independent executable code, as they are (GCC ignores a PCH made with
  # other code-generation flags).
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/zub_test_pch.cpp "int main() { return 0; }\n")
  add_executable(zub_test_pch ${CMAKE_CURRENT_BINARY_DIR}/zub_test_pch.cpp)
  target_link_libraries(zub_test_pch PRIVATE zubsdk zub_test_support GTest::gtest GTest::gmock)
  target_compile_options(zub_test_pch PRIVATE ${ZUB_WARNING_OPTIONS} ${ZUB_TEST_CODE_OPTIONS})
  set_target_properties(zub_test_pch PROPERTIES UNITY_BUILD OFF)
  target_precompile_headers(zub_test_pch PRIVATE
    <gtest/gtest.h> <gmock/gmock.h>
    <algorithm> <atomic> <chrono> <condition_variable> <cstdint> <functional> <map>
    <memory> <mutex> <set> <string> <thread> <utility> <vector>)
endif()

# In the ThreadSanitizer tree a test without an environment of its own runs
# with the options scripts/test.sh sets and the tests' suppressions.
set(ZUB_TSAN_TEST_ENVIRONMENT "")
if(ZUB_SANITIZE STREQUAL "thread")
  set(ZUB_TSAN_TEST_ENVIRONMENT
    "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=${PROJECT_SOURCE_DIR}/tests/tsan.supp")
endif()

# The CTest side every kind of test executable shares: one test running the
# command (an executable target and its arguments), its time-out (300 s
# unless given) and cost, the tsan label when marked, and the environment
# given after the four arguments, if any (else the ThreadSanitizer tree's).
function(zub_register_test name command timeout tsan)
  add_test(NAME ${name} COMMAND ${command})
  if(NOT timeout)
    set(timeout 300)
  endif()
  # A clean tree has no CTest timings yet; the cost makes the tests that may
  # take long (those given a longer time-out) start first rather than last.
  set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout} COST ${timeout})
  if(tsan)
    set_tests_properties(${name} PROPERTIES LABELS tsan)
  endif()
  if(ARGN)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ARGN}")
  elseif(ZUB_TSAN_TEST_ENVIRONMENT)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ZUB_TSAN_TEST_ENVIRONMENT}")
  endif()
endfunction()

# Test groups. Most test files are small, and compiling each as a translation
# unit of its own costs more in what they all share (the precompiled header,
# the project's headers, the same templates instantiated again) than in their
# own code: in a sanitizer tree, six files of one folder compile in half the
# CPU time as one unit. So there, the tests of one folder are compiled and
# linked as one executable (a unity build of the folder), and CTest keeps one
# test per zub_add_test, which runs only that test's suites
# (--gtest_filter). Each test still runs in a process of its own; what the
# group changes is which static initialisers run, so a test that installs
# something process-wide before main() (a test environment, a global guard)
# asks for OWN_EXECUTABLE. The suites are read from the sources: a test's
# TEST/TEST_F/TEST_P/TYPED_TEST/TYPED_TEST_P lines. Each group also gets a
# test, <group>_filters, that fails unless every test of the executable runs
# under exactly one CTest test and every filter selects something.
if(ZUB_SANITIZE)
  set(zub_test_groups_default ON)
else()
  set(zub_test_groups_default OFF)
endif()
option(ZUB_TEST_GROUPS "Compile the tests of one folder as one executable (CTest still runs each test alone)"
       ${zub_test_groups_default})

# Sets out to the names of the suites the sources define (the first argument
# of each TEST-like line), once each.
function(zub_test_suites out)
  set(suites "")
  foreach(source ${ARGN})
    file(STRINGS ${source} lines REGEX "^[ \t]*(TYPED_)?TEST(_F|_P)?[ \t]*\\(")
    foreach(line ${lines})
      if(line MATCHES "^[ \t]*(TYPED_)?TEST(_F|_P)?[ \t]*\\([ \t]*([A-Za-z_][A-Za-z_0-9]*)")
        list(APPEND suites ${CMAKE_MATCH_3})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES suites)
  set(${out} ${suites} PARENT_SCOPE)
endfunction()

function(zub_group_test name group tsan timeout)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  zub_test_suites(suites ${T_SOURCES})
  if(NOT suites)
    message(FATAL_ERROR "zub_add_test(${name}): no TEST lines found in its sources; give it OWN_EXECUTABLE")
  endif()
  get_property(group_suites GLOBAL PROPERTY ZUB_TEST_GROUP_SUITES_${group})
  set(patterns "")
  foreach(suite ${suites})
    if(suite IN_LIST group_suites)
      message(FATAL_ERROR "zub_add_test(${name}): suite ${suite} is also defined by another test of ${group}")
    endif()
    list(APPEND patterns "${suite}.*" "${suite}/*" "*/${suite}.*" "*/${suite}/*")
  endforeach()
  string(JOIN ":" filter ${patterns})
  get_property(groups GLOBAL PROPERTY ZUB_TEST_GROUP_NAMES)
  if(NOT group IN_LIST groups)
    set_property(GLOBAL APPEND PROPERTY ZUB_TEST_GROUP_NAMES ${group})
  endif()
  set_property(GLOBAL APPEND PROPERTY ZUB_TEST_GROUP_SUITES_${group} ${suites})
  set_property(GLOBAL APPEND PROPERTY ZUB_TEST_GROUP_SOURCES_${group} ${T_SOURCES})
  set_property(GLOBAL APPEND PROPERTY ZUB_TEST_GROUP_LIBS_${group} ${T_LIBS})
  set_property(GLOBAL APPEND PROPERTY ZUB_TEST_GROUP_FILTERS_${group} "${name} ${filter}")
  if(tsan)
    set_property(GLOBAL PROPERTY ZUB_TEST_GROUP_TSAN_${group} ON)
  endif()
  zub_register_test(${name} "${group};--gtest_filter=${filter}" "${timeout}" "${tsan}")
endfunction()

# zub_add_test(<name> [TSAN] [OWN_EXECUTABLE] [TIMEOUT s] SOURCES ... [LIBS ...])
# OWN_EXECUTABLE keeps the test out of its folder's group (see above); a test
# whose target is changed after this call needs it too.
function(zub_add_test name)
  cmake_parse_arguments(T "TSAN;OWN_EXECUTABLE" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(ZUB_TSAN_ONLY AND NOT T_TSAN)
    return()
  endif()
  if(ZUB_TEST_GROUPS AND NOT T_OWN_EXECUTABLE)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${ZUB_TEST_DIR})
    string(MAKE_C_IDENTIFIER "tests_${folder}" group)
    zub_group_test(${name} ${group} "${T_TSAN}" "${T_TIMEOUT}" SOURCES ${T_SOURCES} LIBS ${T_LIBS})
    return()
  endif()
  zub_test_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS})
  zub_register_test(${name} ${name} "${T_TIMEOUT}" "${T_TSAN}")
endfunction()

function(zub_test_executable name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE zubsdk zub_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_options(${name} PRIVATE ${ZUB_WARNING_OPTIONS} ${ZUB_TEST_CODE_OPTIONS})
  if(ZUB_TEST_PCH)
    target_precompile_headers(${name} REUSE_FROM zub_test_pch)
  endif()
endfunction()

# Called once after every tests.cmake: one executable per group, and its
# filter check.
function(zub_add_test_groups)
  get_property(groups GLOBAL PROPERTY ZUB_TEST_GROUP_NAMES)
  foreach(group ${groups})
    get_property(sources GLOBAL PROPERTY ZUB_TEST_GROUP_SOURCES_${group})
    get_property(libs GLOBAL PROPERTY ZUB_TEST_GROUP_LIBS_${group})
    get_property(filters GLOBAL PROPERTY ZUB_TEST_GROUP_FILTERS_${group})
    get_property(tsan GLOBAL PROPERTY ZUB_TEST_GROUP_TSAN_${group})
    list(REMOVE_DUPLICATES sources)
    list(REMOVE_DUPLICATES libs)
    zub_test_executable(${group} ${sources})
    target_link_libraries(${group} PRIVATE ${libs})
    string(JOIN "\n" filter_lines ${filters})
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${group}.filters "${filter_lines}\n")
    zub_register_test(${group}_filters
      "${CMAKE_COMMAND};-DEXECUTABLE=$<TARGET_FILE:${group}>;-DFILTERS=${CMAKE_CURRENT_BINARY_DIR}/${group}.filters;-P;${PROJECT_SOURCE_DIR}/cmake/ZubTestGroupCheck.cmake"
      60 "${tsan}")
  endforeach()
endfunction()

# Java binding tests (only with ZUB_JAVA). The JDK 17 -Xcheck:jni only warns
# about a JNI call made with an exception pending, an exception left
# unchecked or too many local references, so those warnings fail a test.
set(ZUB_JNI_FAIL_REGEX "WARNING in native method|WARNING: JNI local refs|FATAL ERROR in native method")
set(ZUB_JAVA_TEST_DIR ${PROJECT_SOURCE_DIR}/tests/java)
set(ZUB_JUNIT_CONSOLE_JAR /usr/share/java/junit-platform-console-standalone.jar)
# A Java launcher must load the ASan runtime first (it refuses to start
# otherwise), the VM handles SIGSEGV itself, and LeakSanitizer's tracer
# fails under the launcher: leaks are checked in the embedded-VM host tests.
set(ZUB_JAVA_ASAN_ENVIRONMENT "")
if(ZUB_SANITIZE MATCHES "address")
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
                  OUTPUT_VARIABLE zub_asan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(ZUB_JAVA_ASAN_ENVIRONMENT "LD_PRELOAD=${zub_asan_runtime}" "ASAN_OPTIONS=handle_segv=0:detect_leaks=0")
endif()

# zub_add_java_test(<name> CLASSES <fully.qualified.TestClass>... [TIMEOUT s]
#                   [JVM_ARGS option...])
# One CTest test running the given JUnit 5 classes in a real JVM with the
# library and the test probe; JVM_ARGS go to the VM before the others.
function(zub_add_java_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "CLASSES;JVM_ARGS" ${ARGN})
  if(ZUB_TSAN_ONLY OR NOT ZUB_JAVA)
    return()
  endif()
  set(select "")
  foreach(class ${T_CLASSES})
    list(APPEND select --select-class ${class})
  endforeach()
  add_test(NAME ${name}
    COMMAND ${Java_JAVA_EXECUTABLE} ${T_JVM_ARGS} -Xcheck:jni -Xmx512m
      -Dzubsdk.library=$<TARGET_FILE:zubsdk>
      -Dzubsdk.probe=$<TARGET_FILE:zub_java_probe>
      -Dzubsdk.api.jar=${ZUB_JAVA_API_JAR}
      -Dzubsdk.test.jar=${ZUB_JAVA_TEST_JAR}
      -Dzubsdk.simulator=$<TARGET_FILE:zubsdk-bridge-sim>
      -jar ${ZUB_JUNIT_CONSOLE_JAR} --disable-banner --disable-ansi-colors --fail-if-no-tests
      -cp ${ZUB_JAVA_API_JAR}:${ZUB_JAVA_TEST_JAR} ${select})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT} COST ${T_TIMEOUT}
    FAIL_REGULAR_EXPRESSION "${ZUB_JNI_FAIL_REGEX}")
  if(ZUB_JAVA_ASAN_ENVIRONMENT)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ZUB_JAVA_ASAN_ENVIRONMENT}")
  endif()
endfunction()

# zub_add_java_host_test(<name> [TSAN] SOURCES ... [LIBS ...])
# A GoogleTest executable that hosts one JVM (tests/test_support/java): the
# class path holds the API and test jars, and the library the executable
# links is loaded into it through Java.
function(zub_add_java_host_test name)
  cmake_parse_arguments(T "TSAN" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT ZUB_JAVA)
    return()
  endif()
  set(tsan "")
  if(T_TSAN)
    set(tsan TSAN)
  endif()
  set(timeout "")
  if(T_TIMEOUT)
    set(timeout TIMEOUT ${T_TIMEOUT})
  endif()
  zub_add_test(${name} ${tsan} ${timeout} OWN_EXECUTABLE SOURCES ${T_SOURCES}
    LIBS zub_java_host_support JNI::JVM JNI::JNI zubsdk_jni_headers ${T_LIBS})
  if(NOT TARGET ${name})
    return()
  endif()
  add_dependencies(${name} zub_java_test_jar)
  set(environment "")
  if(ZUB_SANITIZE MATCHES "address")
    set(environment "ASAN_OPTIONS=handle_segv=0:detect_leaks=1:abort_on_error=1"
                    "LSAN_OPTIONS=suppressions=${ZUB_JAVA_TEST_DIR}/lsan-jvm.supp")
  elseif(ZUB_SANITIZE MATCHES "thread")
    set(environment "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=${ZUB_JAVA_TEST_DIR}/tsan-jvm.supp")
  endif()
  set_tests_properties(${name} PROPERTIES FAIL_REGULAR_EXPRESSION "${ZUB_JNI_FAIL_REGEX}")
  if(environment)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
  endif()
endfunction()

# Test executables with Objective-C code, beside zub_add_test:
#
#   zub_add_objc_test(<name> [TSAN] SOURCES a.mm b.cpp [LIBS extra...])
#
# Linked by the project's C++ compiler (a GCC-built library needs GCC's
# shared sanitizer runtimes), with the binding, the shims (exactly once), the
# Objective-C test support, whose main() runs GoogleTest, and the test cores
# several areas share (tests/objc/support), compiled once. One CTest test
# per executable; no discovery at build time, which would run the binary
# under the sanitizer while building.
if(ZUB_OBJC)
  set(ZUB_OBJC_SUPPRESSIONS_DIR ${PROJECT_SOURCE_DIR}/wrappers/objc/platform/linux)
  if(ZUB_SANITIZE STREQUAL "thread")
    # The runtime and GNUstep take their own locks in an order TSan reports as
    # an inversion at start-up; races in our code are still reported.
    set(ZUB_OBJC_TEST_ENVIRONMENT
      "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=${ZUB_OBJC_SUPPRESSIONS_DIR}/tsan.supp")
  else()
    # The Objective-C runtime's own tables are never freed; only libobjc is
    # suppressed, never GNUstep base, through which every object is allocated.
    set(ZUB_OBJC_TEST_ENVIRONMENT
      "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1"
      "LSAN_OPTIONS=suppressions=${ZUB_OBJC_SUPPRESSIONS_DIR}/lsan.supp")
  endif()
endif()

# The Objective-C tests' common headers, precompiled once per language and
# reused by every such test: for Objective-C++ (clang) Foundation, GoogleTest
# and the standard headers the tests use; for their C++ files (GCC) the same
# list as zub_test_pch, which cannot be reused here because a target reuses
# the headers of one target only and these sources carry the Objective-C
# platform's defines. Like zub_test_pch: third-party and standard headers
# only, compiled with exactly the tests' options and links (clang refuses a
# precompiled header built with other macros or code-generation flags). The
# sources are empty: main() comes from zub_objc_test_support, as in a test.
if(ZUB_OBJC AND ZUB_OBJC_PCH)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/zub_objc_test_pch.mm "\n")
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/zub_objc_test_pch.cpp "\n")
  add_executable(zub_objc_test_pch
    ${CMAKE_CURRENT_BINARY_DIR}/zub_objc_test_pch.mm
    ${CMAKE_CURRENT_BINARY_DIR}/zub_objc_test_pch.cpp)
  target_link_libraries(zub_objc_test_pch PRIVATE zub_objc_test_cores zub_objc_test_support zubsdk_objc zub_objc_shim
                        zub_test_support GTest::gtest GTest::gmock)
  target_compile_options(zub_objc_test_pch PRIVATE ${ZUB_WARNING_OPTIONS} ${ZUB_TEST_CODE_OPTIONS}
                         ${ZUB_OBJCXX_PCH_WRITE_OPTIONS})
  set_target_properties(zub_objc_test_pch PROPERTIES LINKER_LANGUAGE CXX UNITY_BUILD OFF)
  target_precompile_headers(zub_objc_test_pch PRIVATE
    "$<$<COMPILE_LANGUAGE:OBJCXX>:<Foundation/Foundation.h$<ANGLE-R>>"
    <gtest/gtest.h>
    "$<$<COMPILE_LANGUAGE:CXX>:<gmock/gmock.h$<ANGLE-R>>"
    <algorithm> <atomic> <chrono> <condition_variable> <cstdint> <functional> <map>
    <memory> <mutex> <set> <string> <thread> <utility> <vector>)
endif()

function(zub_add_objc_test name)
  cmake_parse_arguments(T "TSAN" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT ZUB_OBJC OR (ZUB_TSAN_ONLY AND NOT T_TSAN))
    return()
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE zub_objc_test_cores zub_objc_test_support zubsdk_objc zub_objc_shim
                        zub_test_support GTest::gtest GTest::gmock ${T_LIBS})
  target_compile_options(${name} PRIVATE ${ZUB_WARNING_OPTIONS} ${ZUB_TEST_CODE_OPTIONS})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX UNITY_BUILD OFF)
  if(ZUB_OBJC_PCH)
    target_precompile_headers(${name} REUSE_FROM zub_objc_test_pch)
  endif()
  zub_register_test(${name} ${name} "${T_TIMEOUT}" "${T_TSAN}" ${ZUB_OBJC_TEST_ENVIRONMENT})
endfunction()
