# The Windows target (configured with cmake/toolchains/mingw-w64-x86_64.cmake).
#
# Debian offers no mingw-w64 builds of libcurl, SQLite or mbed TLS, so the
# whole library cannot be cross-built here. This target builds the Windows
# layer (platform/windows) with the portable sources its bodies stand on, as
# the static library zubsdk_windows_layer, and its tests, which CTest runs
# under wine (the toolchain's CMAKE_CROSSCOMPILING_EMULATOR).
message(STATUS "Windows target: building only zubsdk_windows_layer and its tests; the library, the simulator "
               "and the other tests need libcurl, SQLite and mbed TLS, which have no mingw-w64 builds here")

find_package(Threads REQUIRED)

file(GLOB_RECURSE ZUB_WINDOWS_PLATFORM_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/platform/windows/*.cpp)
set(ZUB_WINDOWS_PORTABLE_SOURCES
  support/logging/Log.cpp
  support/logging/Logger.cpp
  support/logging/LoggerConsole.cpp
  support/logging/LoggerFile.cpp
  support/date/Date.cpp
  support/date/DateFormatter.cpp
  support/network/NetworkInterface.cpp
  support/network/sockets/SocketInitializer.cpp
  modules/bridgediscovery/bridgediscovery/method/BridgeDiscoveryInterfaceChoice.cpp
  modules/bridgediscovery/bridgediscovery/method/ipscan/BridgeDiscoveryIpscanPreCheck.cpp
  modules/bridgediscovery/bridgediscovery/method/ipscan/BridgeDiscoveryIpscanPreCheckNoop.cpp
  src/breakpad/BreakpadBookkeeping.cpp
  src/breakpad/CrashTest.cpp)
list(TRANSFORM ZUB_WINDOWS_PORTABLE_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/)

add_library(zubsdk_windows_layer STATIC ${ZUB_WINDOWS_PLATFORM_SOURCES} ${ZUB_WINDOWS_PORTABLE_SOURCES})
target_include_directories(zubsdk_windows_layer PUBLIC ${PROJECT_SOURCE_DIR})
target_compile_definitions(zubsdk_windows_layer PUBLIC WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
target_compile_options(zubsdk_windows_layer PRIVATE ${ZUB_WARNING_OPTIONS})
target_link_libraries(zubsdk_windows_layer PUBLIC Threads::Threads iphlpapi ws2_32 dbghelp ole32)
# No unity batches here: the Windows headers define macros ("interface",
# "min", ...) that would reach the portable files batched after them.
set_target_properties(zubsdk_windows_layer PROPERTIES UNITY_BUILD OFF)
# CrashTest must crash in the form that ships, so it is compiled optimised in
# every build type (the file refuses to build otherwise).
set_source_files_properties(${PROJECT_SOURCE_DIR}/src/breakpad/CrashTest.cpp PROPERTIES COMPILE_OPTIONS -O2)

if(ZUB_BUILD_TESTS)
  enable_testing()
  # GoogleTest is built from Debian's sources with the cross compiler.
  set(ZUB_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources to cross-build")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(${ZUB_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  include(${PROJECT_SOURCE_DIR}/tests/windows/tests.cmake)
endif()
