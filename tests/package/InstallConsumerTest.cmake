# Driven by the install_consumer test (tests.cmake), as cmake -P with:
#   BUILD_DIR SOURCE_DIR WORK_DIR CONFIG VERSION GENERATOR MAKE_PROGRAM
#   CXX_COMPILER CXX_LAUNCHER CXX_FLAGS LINK_FLAGS
#   BINDIR LIBDIR INCLUDEDIR DOCDIR DATADIR WITH_JAR
#   WITH_OBJC OBJCXX_COMPILER OBJCXX_FLAGS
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

# Sets out to the arguments that configure the CMake consumer in folder
# against the moved tree with this tree's compilers and flags.
function(consumer_cmake_args out folder)
  set(args -S ${folder} -B ${folder}/build -G ${GENERATOR} -DCMAKE_PREFIX_PATH=${moved}
      -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_CXX_FLAGS=${CXX_FLAGS}
      -DCMAKE_EXE_LINKER_FLAGS=${LINK_FLAGS})
  if(MAKE_PROGRAM)
    list(APPEND args -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM})
  endif()
  if(CXX_LAUNCHER)
    list(APPEND args -DCMAKE_CXX_COMPILER_LAUNCHER=${CXX_LAUNCHER})
  endif()
  set(${out} ${args} PARENT_SCOPE)
endfunction()

# Runs an installed consumer's main job against the installed simulator
# (any further arguments go before the program: an environment to run it in).
function(run_main_job what program)
  run("${what}" COMMAND ${ARGN} ${program} TIMEOUT 120 OUTPUT out)
  if(NOT out MATCHES "main job done")
    fail("${what} did not finish its job:\n${out}")
  endif()
endfunction()

# Reads the section "Objective-C applications (Linux)" of the README at path
# and sets, in the caller, readme_app (the one objc block: app.mm),
# readme_cmakelists (the one cmake block), readme_cmake_commands (the sh block
# that runs cmake --build) and readme_pkgconfig_commands (the sh block that
# runs pkg-config), each exactly as the file has it.
function(read_objc_section path)
  file(READ ${path} text)
  set(heading "\n## Objective-C applications (Linux)\n")
  string(FIND "${text}" "${heading}" start)
  if(start EQUAL -1)
    fail("${path} has no section \"Objective-C applications (Linux)\"")
  endif()
  string(LENGTH "${heading}" length)
  math(EXPR start "${start} + ${length} - 1")
  string(SUBSTRING "${text}" ${start} -1 rest)
  string(FIND "${rest}" "\n## " end)
  if(NOT end EQUAL -1)
    string(SUBSTRING "${rest}" 0 ${end} rest)
  endif()
  foreach(kind app cmakelists cmake_commands pkgconfig_commands)
    set(${kind}_count 0)
  endforeach()
  while(TRUE)
    string(FIND "${rest}" "\n```" open)
    if(open EQUAL -1)
      break()
    endif()
    math(EXPR open "${open} + 4")
    string(SUBSTRING "${rest}" ${open} -1 rest)
    string(FIND "${rest}" "\n" end)
    string(SUBSTRING "${rest}" 0 ${end} language)
    math(EXPR end "${end} + 1")
    string(SUBSTRING "${rest}" ${end} -1 rest)
    string(FIND "${rest}" "\n```" close)
    if(close EQUAL -1)
      fail("${path}: a code block of the Objective-C section is not closed")
    endif()
    math(EXPR end "${close} + 1")
    string(SUBSTRING "${rest}" 0 ${end} block)
    math(EXPR close "${close} + 4")
    string(SUBSTRING "${rest}" ${close} -1 rest)
    set(kind "")
    if(language STREQUAL "objc")
      set(kind app)
    elseif(language STREQUAL "cmake")
      set(kind cmakelists)
    elseif(language STREQUAL "sh" AND block MATCHES "cmake --build")
      set(kind cmake_commands)
    elseif(language STREQUAL "sh" AND block MATCHES "pkg-config")
      set(kind pkgconfig_commands)
    endif()
    if(kind)
      math(EXPR ${kind}_count "${${kind}_count} + 1")
      set(readme_${kind} "${block}" PARENT_SCOPE)
    endif()
  endwhile()
  foreach(kind app cmakelists cmake_commands pkgconfig_commands)
    if(NOT ${kind}_count EQUAL 1)
      fail("${path}: the Objective-C section has ${${kind}_count} blocks of ${kind} instead of one")
    endif()
  endforeach()
endfunction()

# Runs the sh block commands in folder with sh -e (so the first failing line
# ends it), the environment given after it (cmake -E env arguments) added;
# fails unless it ends with status 0, its output shows the README program's
# lines, and the leak checker reported nothing.
function(run_readme_commands what folder commands)
  file(WRITE ${folder}/commands.sh "${commands}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${ARGN} sh -e commands.sh WORKING_DIRECTORY ${folder}
                  TIMEOUT 600 RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    fail("${what} failed (${status}):\n${commands}\n${out}\n${err}")
  endif()
  if(NOT out MATCHES "zubsdk ${VERSION}\n" OR NOT out MATCHES "<YQDBridge:" OR NOT out MATCHES "<YQDLightPoint:")
    fail("${what}: the program did not print its version, bridge and light:\n${out}\n${err}")
  endif()
  if(err MATCHES "LeakSanitizer")
    fail("${what}: the leak checker reported:\n${err}")
  endif()
  message(STATUS "${what}: done")
endfunction()

# Fails unless every C++ name (zubsdk::Name, zubsdk_lib::Name,
# zubsdk_ios::Name) that an installed Objective-C header mentions, in its
# comments too, is declared by an installed header outside objc/: a class,
# struct, enumeration or alias of that name, or, for a name followed by "(",
# a function. The header lists are relative to the staged prefix.
function(check_cxx_names_declared objc_headers all_headers)
  set(mentions "")
  foreach(header IN LISTS objc_headers)
    file(STRINGS ${stage}/${header} lines REGEX "zubsdk(_lib|_ios)?::")
    foreach(line IN LISTS lines)
      string(REGEX MATCHALL "zubsdk(_lib|_ios)?::[A-Za-z_][A-Za-z_0-9]*[ \t]*[(]?" found "${line}")
      foreach(mention IN LISTS found)
        string(REGEX REPLACE "[ \t]+" "" mention "${mention}")
        list(APPEND mentions "${mention}|${header}")
      endforeach()
    endforeach()
  endforeach()
  if(NOT mentions)
    return()
  endif()
  set(names ${mentions})
  list(TRANSFORM names REPLACE "^[a-z_]+::([A-Za-z_0-9]+).*$" "\\1")
  list(REMOVE_DUPLICATES names)
  string(JOIN "|" alternatives ${names})
  # The lines of the other installed headers that name any of them.
  set(declarations "")
  set(cxx_headers ${all_headers})
  list(FILTER cxx_headers EXCLUDE REGEX "/zubsdk/objc/")
  foreach(header IN LISTS cxx_headers)
    file(STRINGS ${stage}/${header} lines REGEX "(^|[^A-Za-z_0-9])(${alternatives})([^A-Za-z_0-9]|$)")
    list(APPEND declarations ${lines})
  endforeach()
  set(undeclared "")
  foreach(mention IN LISTS mentions)
    string(REGEX MATCH "^[a-z_]+::([A-Za-z_0-9]+)([(]?)[|](.*)$" ignored "${mention}")
    set(name ${CMAKE_MATCH_1})
    set(call ${CMAKE_MATCH_2})
    set(header ${CMAKE_MATCH_3})
    if(call)
      set(pattern "(^|[^A-Za-z_0-9:.>])${name}[ \t]*[(]")
    else()
      set(pattern "(class|struct|union|enum|using)[ \t]+([A-Za-z_0-9]+[ \t]+)?${name}([^A-Za-z_0-9]|$)")
    endif()
    set(found FALSE)
    foreach(line IN LISTS declarations)
      if(line MATCHES "${pattern}")
        set(found TRUE)
        break()
      endif()
    endforeach()
    if(NOT found)
      list(APPEND undeclared "${header}: ${name}${call}")
    endif()
  endforeach()
  if(undeclared)
    list(REMOVE_DUPLICATES undeclared)
    string(REPLACE ";" "\n  " undeclared "${undeclared}")
    fail("installed Objective-C headers name C++ that no installed header declares:\n  ${undeclared}")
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
if(WITH_OBJC)
  list(APPEND expected
    ${LIBDIR}/libzubsdk_objc.a
    ${LIBDIR}/libzub_objc_shim.a
    ${LIBDIR}/pkgconfig/zubsdk-objc.pc
    ${DATADIR}/zubsdk/objc-lsan.supp)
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
# their crash reporting. The Objective-C binding's public headers lie side by
# side in objc/ (never a private one) with ZubSDK.h, which imports each of
# them, and GNUstep's blocks header in objc/runtime/objc/; a C++ name they
# mention is declared by an installed header of the library.
list(LENGTH headers header_count)
if(header_count EQUAL 0)
  fail("no header installed")
endif()
set(objc_headers ${headers})
list(FILTER objc_headers INCLUDE REGEX "^${INCLUDEDIR}/zubsdk/objc/")
if(WITH_OBJC AND NOT "${INCLUDEDIR}/zubsdk/objc/YQDBridge.h" IN_LIST objc_headers)
  fail("the Objective-C binding's headers are not installed in ${INCLUDEDIR}/zubsdk/objc")
endif()
if(WITH_OBJC)
  set(umbrella ${stage}/${INCLUDEDIR}/zubsdk/objc/ZubSDK.h)
  if(NOT EXISTS ${umbrella})
    fail("ZubSDK.h is not installed in ${INCLUDEDIR}/zubsdk/objc")
  endif()
  file(STRINGS ${umbrella} imported REGEX "^#import \"YQD[A-Za-z]+\\.h\"$")
  list(TRANSFORM imported REPLACE "^#import \"(.*)\"$" "\\1")
  set(public_objc ${objc_headers})
  list(FILTER public_objc INCLUDE REGEX "/YQD[A-Za-z]+\\.h$")
  list(TRANSFORM public_objc REPLACE "^.*/" "")
  list(SORT imported)
  list(SORT public_objc)
  if(NOT imported STREQUAL public_objc)
    fail("ZubSDK.h imports [${imported}], the installed public headers are [${public_objc}]")
  endif()
  check_cxx_names_declared("${objc_headers}" "${headers}")
endif()
foreach(header ${headers})
  string(REGEX REPLACE "^${INCLUDEDIR}/zubsdk/" "" relative "${header}")
  if(relative MATCHES "^objc/")
    if(NOT relative MATCHES "^objc/(YQD[A-Za-z]+|ZubSDK)\\.h$" AND NOT relative STREQUAL "objc/runtime/objc/blocks_runtime.h")
      fail("installed a file that is not a public header of the Objective-C binding: ${header}")
    endif()
  elseif(NOT relative MATCHES "^(support|src|modules|color_space_conversion)/.*\\.h$"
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
consumer_cmake_args(cmake_args ${consumer})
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

# 6. and 7. The Objective-C main job through the CMake package and through
# pkg-config, run with the installed LeakSanitizer suppressions (and the
# leak checker on in a sanitizer tree).
if(WITH_OBJC)
  set(objc_sources ${SOURCE_DIR}/examples/objc/main_job.mm ${SOURCE_DIR}/examples/objc/MainJobProcess.cpp
                   ${SOURCE_DIR}/examples/objc/MainJobProcess.h)
  set(objc_env ${CMAKE_COMMAND} -E env "LSAN_OPTIONS=suppressions=${moved}/${DATADIR}/zubsdk/objc-lsan.supp")
  if(CXX_FLAGS MATCHES "-fsanitize=[a-z,]*address")
    list(APPEND objc_env "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1")
  endif()

  set(consumer ${WORK_DIR}/consumer-objc-cmake)
  file(COPY ${SOURCE_DIR}/examples/consumer/objc/CMakeLists.txt ${objc_sources} DESTINATION ${consumer})
  consumer_cmake_args(cmake_args ${consumer})
  list(APPEND cmake_args -DCMAKE_OBJCXX_COMPILER=${OBJCXX_COMPILER} -DCMAKE_OBJCXX_FLAGS=${OBJCXX_FLAGS})
  run("configure the Objective-C CMake consumer" COMMAND ${CMAKE_COMMAND} ${cmake_args})
  run("build the Objective-C CMake consumer" COMMAND ${CMAKE_COMMAND} --build ${consumer}/build)
  run_main_job("run the Objective-C CMake consumer" ${consumer}/build/objc_main_job ${objc_env})

  set(consumer ${WORK_DIR}/consumer-objc-make)
  file(COPY ${SOURCE_DIR}/examples/consumer/objc/Makefile ${objc_sources} DESTINATION ${consumer})
  run("pkg-config of the Objective-C binding" COMMAND ${pkg_env} pkg-config --modversion zubsdk-objc OUTPUT pc_version)
  string(STRIP "${pc_version}" pc_version)
  if(NOT pc_version STREQUAL VERSION)
    fail("zubsdk-objc.pc says version ${pc_version}, the build ${VERSION}")
  endif()
  run("build the Objective-C pkg-config consumer"
      COMMAND ${pkg_env} make -C ${consumer} "CXX=${make_cxx}" "CXXFLAGS=${CXX_FLAGS}" "OBJCXX=${OBJCXX_COMPILER}"
              "OBJCXXFLAGS=${OBJCXX_FLAGS}" "LDFLAGS=${LINK_FLAGS}")
  run_main_job("run the Objective-C pkg-config consumer" ${consumer}/objc_main_job ${objc_env})
endif()

# 8. and 9. The README's Objective-C application and its two build forms,
# read from the installed README and run as written, line for line, each in
# a folder of its own holding app.mm (and the CMakeLists.txt), under the leak
# checker with the installed suppressions alone. The installed library and
# archives carry this tree's sanitizers, so the program is compiled and
# linked with this tree's compilers and flags: the CMake form gets them from
# the environment, where CMake reads them (CXX, CXXFLAGS, OBJCXXFLAGS,
# LDFLAGS, the compiler launchers); the pkg-config form, which names its
# compilers, through stand-ins of those two names first on PATH that call
# this tree's compilers with its flags.
if(WITH_OBJC)
  read_objc_section(${moved}/${DOCDIR}/README.md)
  set(readme_env ${objc_env})
  list(REMOVE_AT readme_env 0 1 2)  # cmake -E env

  set(consumer ${WORK_DIR}/readme-objc-cmake)
  file(MAKE_DIRECTORY ${consumer})
  file(WRITE ${consumer}/app.mm "${readme_app}")
  file(WRITE ${consumer}/CMakeLists.txt "${readme_cmakelists}")
  set(cmake_env ${readme_env} CMAKE_PREFIX_PATH=${moved} CXX=${CXX_COMPILER} "CXXFLAGS=${CXX_FLAGS}"
                "OBJCXXFLAGS=${OBJCXX_FLAGS}" "LDFLAGS=${LINK_FLAGS}")
  if(CXX_LAUNCHER)
    list(APPEND cmake_env CMAKE_CXX_COMPILER_LAUNCHER=${CXX_LAUNCHER} CMAKE_OBJCXX_COMPILER_LAUNCHER=${CXX_LAUNCHER})
  endif()
  run_readme_commands("the README's Objective-C CMake form" ${consumer} "${readme_cmake_commands}" ${cmake_env})
  file(STRINGS ${consumer}/build/CMakeCache.txt found_at REGEX "^zubsdk_DIR:")
  if(NOT found_at STREQUAL "zubsdk_DIR:PATH=${moved}/${LIBDIR}/cmake/zubsdk")
    fail("the README's Objective-C CMake form found another zubsdk: ${found_at}")
  endif()

  set(compilers ${WORK_DIR}/readme-compilers)
  file(MAKE_DIRECTORY ${compilers})
  file(WRITE ${compilers}/clang++-14 "#!/bin/sh\nexec ${CXX_LAUNCHER} ${OBJCXX_COMPILER} \"$@\" ${OBJCXX_FLAGS}\n")
  file(WRITE ${compilers}/g++ "#!/bin/sh\nexec ${CXX_LAUNCHER} ${CXX_COMPILER} \"$@\" ${CXX_FLAGS} ${LINK_FLAGS}\n")
  file(CHMOD ${compilers}/clang++-14 ${compilers}/g++ PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set(consumer ${WORK_DIR}/readme-objc-pkg-config)
  file(MAKE_DIRECTORY ${consumer})
  file(WRITE ${consumer}/app.mm "${readme_app}")
  run_readme_commands("the README's Objective-C pkg-config form" ${consumer} "${readme_pkgconfig_commands}"
                      ${readme_env} PKG_CONFIG_PATH=${moved}/${LIBDIR}/pkgconfig "PATH=${compilers}:$ENV{PATH}")
endif()

# 10. A consumer that needs another major version is refused at configure.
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
