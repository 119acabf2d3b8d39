# libzubsdk.so is built from every source file below the library's folders.
# New files are picked up without editing this list (CONFIGURE_DEPENDS).
# Folders whose code belongs to another build (the Windows and Apple layers)
# are left out here; the Java binding's own folder joins in cmake/ZubJava.cmake.
file(GLOB_RECURSE ZUB_LIBRARY_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/support/*.cpp
  ${PROJECT_SOURCE_DIR}/src/*.cpp
  ${PROJECT_SOURCE_DIR}/color_space_conversion/*.cpp
  ${PROJECT_SOURCE_DIR}/modules/*.cpp
  ${PROJECT_SOURCE_DIR}/platform/linux/*.cpp)
if(NOT ZUB_JAVA)
  # The Java VM holder needs the JNI headers, which only the Java build finds.
  list(FILTER ZUB_LIBRARY_SOURCES EXCLUDE REGEX "/support/jni/")
endif()

add_library(zubsdk SHARED ${ZUB_LIBRARY_SOURCES})
set_target_properties(zubsdk PROPERTIES
  OUTPUT_NAME zubsdk
  VERSION ${PROJECT_VERSION}
  SOVERSION ${PROJECT_VERSION_MAJOR})
# The installed include root is set where the library is installed
# (cmake/ZubPackage.cmake).
target_include_directories(zubsdk PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
target_compile_definitions(zubsdk PRIVATE ZUBSDK_VERSION_STRING="${PROJECT_VERSION}")
target_compile_options(zubsdk PRIVATE ${ZUB_WARNING_OPTIONS})
# The library's calls to its own functions go straight to them. No program
# replaces a function of the library with one of its own, so nothing needs
# such a call to go through the symbol table: through it, a call could not be
# inlined and cost a jump through the procedure table besides. (ELF linkers
# only; the Windows and Apple layers are built elsewhere.)
if(UNIX AND NOT APPLE)
  target_compile_options(zubsdk PRIVATE -fno-semantic-interposition)
  target_link_options(zubsdk PRIVATE -Wl,-Bsymbolic-functions)
endif()
target_link_libraries(zubsdk
  PUBLIC Threads::Threads
  PRIVATE SQLite::SQLite3 CURL::libcurl zub_mbedcrypto nlohmann_json::nlohmann_json)

# CrashTest must crash in the builds that ship, so it is compiled optimised in
# every tree (the Debug test trees included) and the tests try that form; the
# file refuses to build unoptimised. It stays out of unity batches: a batch is
# one compilation, so the option would reach the batch's other files (or be
# lost when the batch is compiled without it).
set_source_files_properties(${PROJECT_SOURCE_DIR}/src/breakpad/CrashTest.cpp PROPERTIES
  COMPILE_OPTIONS -O2
  SKIP_UNITY_BUILD_INCLUSION ON)
