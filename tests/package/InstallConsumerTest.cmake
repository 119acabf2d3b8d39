# Driven by the install_consumer test (tests.cmake), as cmake -P with:
#   BUILD_DIR SOURCE_DIR WORK_DIR CONFIG VERSION GENERATOR MAKE_PROGRAM
#   CXX_COMPILER CXX_LAUNCHER CXX_FLAGS LINK_FLAGS
#   BINDIR LIBDIR INCLUDEDIR DOCDIR DATADIR WITH_JAR
# WORK_DIR lies in the build tree, so that a rerun compiles the consumer at
# the same paths and the compiler cache can serve it.
cmake_minimum_required(VERSION 3.25)

function(fail text)
  message(FATAL_ERROR "install_consumer: ${text}")
endfunction()

# Runs a command; fails with its output unless it ends with status 0.
function(run what)
  cmake_parse_arguments(R "" "TIMEOUT;WORKING_DIRECTORY;OUTPUT" "COMMAND" ${ARGN})
  if(NOT R_TIMEOUT)
    set(R_TIMEOUT 300)
  endif()
  if(NOT R_WORKING_DIRECTORY)
    set(R_WORKING_DIRECTORY ${WORK_DIR})
  endif()
  execute_process(COMMAND ${R_COMMAND} WORKING_DIRECTORY ${R_WORKING_DIRECTORY} TIMEOUT ${R_TIMEOUT}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    fail("${what} failed (${status}):\n${out}\n${err}")
  endif()
  message(STATUS "${what}: done")
  if(R_OUTPUT)
    set(${R_OUTPUT} "${out}" PARENT_SCOPE)
  endif()
endfunction()

# Runs an installed consumer's main job against the installed simulator.
function(run_main_job what program)
  run("${what}" COMMAND ${program} TIMEOUT 120 OUTPUT out)
  if(NOT out MATCHES "main job done")
    fail("${what} did not finish its job:\n${out}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(stage ${WORK_DIR}/stage)
set(moved ${WORK_DIR}/moved)

# 1. Install this tree into an empty prefix.
run("install" COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --config ${CONFIG} --prefix ${stage})

# The layout, headers aside, is exactly this.
string(TOLOWER "${CONFIG}" config_lower)
set(expected
  ${BINDIR}/zubsdk-bridge-sim
  ${LIBDIR}/libzubsdk.so
  ${LIBDIR}/libzubsdk.so.${VERSION}
  ${LIBDIR}/cmake/zubsdk/zubsdkConfig.cmake
  ${LIBDIR}/cmake/zubsdk/zubsdkConfigVersion.cmake
  ${LIBDIR}/cmake/zubsdk/zubsdkTargets.cmake
  ${LIBDIR}/cmake/zubsdk/zubsdkTargets-${config_lower}.cmake
  ${LIBDIR}/pkgconfig/zubsdk.pc
  ${DOCDIR}/README.md)
string(REGEX MATCH "^[0-9]+" major "${VERSION}")
list(APPEND expected ${LIBDIR}/libzubsdk.so.${major})
if(WITH_JAR)
  list(APPEND expected ${DATADIR}/java/zubsdk.jar ${DATADIR}/java/zubsdk-javadoc.jar)
endif()
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${stage} ${stage}/*)
set(headers ${installed})
list(FILTER installed EXCLUDE REGEX "^${INCLUDEDIR}/zubsdk/")
list(FILTER headers INCLUDE REGEX "^${INCLUDEDIR}/zubsdk/")
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
  string(REPLACE ";" "\n  " installed_text "${installed}")
  string(REPLACE ";" "\n  " expected_text "${expected}")
  fail("installed files (headers aside):\n  ${installed_text}\nexpected:\n  ${expected_text}")
endif()
if(NOT IS_SYMLINK ${stage}/${LIBDIR}/libzubsdk.so OR NOT IS_SYMLINK ${stage}/${LIBDIR}/libzubsdk.so.${major})
  fail("libzubsdk.so and libzubsdk.so.${major} are not links to the library")
endif()

# The headers: only headers of the library's own folders, none of the test
# or simulator code, and none that needs a third-party header. CrashTest.h is
# public although its name ends like a test's: applications call it to try
# their crash reporting.
list(LENGTH headers header_count)
if(header_count EQUAL 0)
  fail("no header installed")
endif()
foreach(header ${headers})
  string(REGEX REPLACE "^${INCLUDEDIR}/zubsdk/" "" relative "${header}")
  if(NOT relative MATCHES "^(support|src|modules|color_space_conversion)/.*\\.h$"
     OR relative MATCHES "(^|/)(tests?|test_support|simulator)/"
     OR (relative MATCHES "(Test|Fake[A-Za-z]*)\\.h$" AND NOT relative STREQUAL "src/breakpad/CrashTest.h"))
    fail("installed a file that is not a public header: ${header}")
  endif()
  file(STRINGS ${stage}/${header} foreign REGEX "^[ \t]*#[ \t]*include[ \t]*<(nlohmann/|curl/|sqlite3\\.h|mbedtls/|httplib\\.h|jni\\.h)")
  if(foreign)
    fail("${header} includes a third-party header: ${foreign}")
  endif()
endforeach()
message(STATUS "layout and ${header_count} headers: done")

# 2. The installed tree works wherever it is moved.
file(RENAME ${stage} ${moved})

# 3. and 4. The consumer through the CMake package: configure, build, run.
set(consumer ${WORK_DIR}/consumer-cmake)
file(COPY ${SOURCE_DIR}/examples/consumer/CMakeLists.txt ${SOURCE_DIR}/examples/main_job.cpp DESTINATION ${consumer})
set(cmake_args -S ${consumer} -B ${consumer}/build -G ${GENERATOR} -DCMAKE_PREFIX_PATH=${moved}
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_CXX_FLAGS=${CXX_FLAGS}
    -DCMAKE_EXE_LINKER_FLAGS=${LINK_FLAGS})
if(MAKE_PROGRAM)
  list(APPEND cmake_args -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM})
endif()
if(CXX_LAUNCHER)
  list(APPEND cmake_args -DCMAKE_CXX_COMPILER_LAUNCHER=${CXX_LAUNCHER})
endif()
run("configure the CMake consumer" COMMAND ${CMAKE_COMMAND} ${cmake_args})
file(STRINGS ${consumer}/build/CMakeCache.txt found_at REGEX "^zubsdk_DIR:")
if(NOT found_at STREQUAL "zubsdk_DIR:PATH=${moved}/${LIBDIR}/cmake/zubsdk")
  fail("the CMake consumer found another zubsdk: ${found_at}")
endif()
run("build the CMake consumer" COMMAND ${CMAKE_COMMAND} --build ${consumer}/build)
run_main_job("run the CMake consumer" ${consumer}/build/main_job)

# 5. The consumer through pkg-config: build with its Makefile, run.
set(consumer ${WORK_DIR}/consumer-make)
file(COPY ${SOURCE_DIR}/examples/consumer/Makefile ${SOURCE_DIR}/examples/main_job.cpp DESTINATION ${consumer})
set(pkg_env ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${moved}/${LIBDIR}/pkgconfig)
run("pkg-config" COMMAND ${pkg_env} pkg-config --modversion zubsdk OUTPUT pc_version)
string(STRIP "${pc_version}" pc_version)
if(NOT pc_version STREQUAL VERSION)
  fail("zubsdk.pc says version ${pc_version}, the build ${VERSION}")
endif()
set(make_cxx ${CXX_COMPILER})
if(CXX_LAUNCHER)
  string(JOIN " " make_cxx ${CXX_LAUNCHER} ${CXX_COMPILER})
endif()
run("build the pkg-config consumer"
    COMMAND ${pkg_env} make -C ${consumer} "CXX=${make_cxx}" "CXXFLAGS=${CXX_FLAGS}" "LDFLAGS=${LINK_FLAGS}")
run_main_job("run the pkg-config consumer" ${consumer}/main_job)

# 6. A consumer that needs another major version is refused at configure.
set(consumer ${WORK_DIR}/consumer-v2)
file(WRITE ${consumer}/CMakeLists.txt [=[
cmake_minimum_required(VERSION 3.16)
project(zubsdk_consumer_v2 LANGUAGES NONE)
find_package(zubsdk 2 REQUIRED)
]=])
execute_process(COMMAND ${CMAKE_COMMAND} -S ${consumer} -B ${consumer}/build -G ${GENERATOR}
                        -DCMAKE_PREFIX_PATH=${moved} -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
                TIMEOUT 120 RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0)
  fail("a consumer asking for zubsdk 2 was configured:\n${out}")
endif()
if(NOT err MATCHES "version: ${VERSION}" OR NOT err MATCHES "requested version \"2\"")
  fail("a consumer asking for zubsdk 2 failed without naming the versions:\n${out}\n${err}")
endif()
message(STATUS "a consumer of version 2 is refused: done")

# The installed tree is large in a sanitizer build; it goes once it passed.
file(REMOVE_RECURSE ${moved})
