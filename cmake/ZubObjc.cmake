# The Objective-C binding's toolchain on Linux: clang 14 for Objective-C and
# Objective-C++ with the GCC runtime (libobjc of GCC 12), GNUstep base and
# libBlocksRuntime, in manual retain/release. C and C++ stay on the project's
# compiler (GCC or clang); every executable with Objective-C code is linked by
# it too, so the library and the clang-built objects share one compiler's
# sanitizer runtimes (with GCC, its shared ones).
#
# Included from the top-level CMakeLists.txt: languages enabled in a
# subdirectory would be invisible to tests/.
#
#   zub_objc_platform  INTERFACE: defines, include folders, flags, libraries
#   zub_objc_shim      STATIC: weak references, captured objects, blocks as
#                      objects and conforming protocols (linked exactly once
#                      by every executable with Objective-C code)
#   zubsdk_objc        STATIC: the binding (wrappers/objc)
# All three are installed (cmake/ZubPackage.cmake): zubsdk::objc_platform,
# zubsdk::objc_shim and zubsdk::objc, which carries the other two.

include(GNUInstallDirs)

if(NOT CMAKE_OBJC_COMPILER)
  find_program(ZUB_CLANG14 clang-14 REQUIRED)
  set(CMAKE_OBJC_COMPILER ${ZUB_CLANG14})
endif()
if(NOT CMAKE_OBJCXX_COMPILER)
  find_program(ZUB_CLANGXX14 clang++-14 REQUIRED)
  set(CMAKE_OBJCXX_COMPILER ${ZUB_CLANGXX14})
endif()
enable_language(OBJC OBJCXX)
if(NOT CMAKE_OBJCXX_COMPILER_ID STREQUAL "Clang" OR NOT CMAKE_OBJC_COMPILER_ID STREQUAL "Clang")
  # GCC's Objective-C has no blocks, literals, @autoreleasepool or __weak.
  message(FATAL_ERROR "ZUB_OBJC needs clang for Objective-C and Objective-C++ "
                      "(found ${CMAKE_OBJC_COMPILER_ID} / ${CMAKE_OBJCXX_COMPILER_ID}); "
                      "configure with -DZUB_OBJC=OFF to build without the binding")
endif()
# Enabling clang sets the prologue of every generated precompiled header, the
# C++ ones that GCC compiles included, to a clang-only pragma that GCC warns
# about in each file; both compilers know this spelling.
set(CMAKE_PCH_PROLOGUE "#pragma GCC system_header")
# It also names every precompiled header "<header>.pch". Clang is handed its
# file by name, but GCC only finds "<header>.gch" beside the header it is told
# to include, and without it quietly parses the headers again in every file:
# the C++ tests' precompiled header saved nothing while the binding was on.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(CMAKE_PCH_EXTENSION .gch)
endif()
set(CMAKE_OBJCXX_STANDARD 17)
set(CMAKE_OBJCXX_STANDARD_REQUIRED ON)
set(CMAKE_OBJCXX_EXTENSIONS OFF)
# Precompiled headers of the binding and of its tests (Foundation, GoogleTest
# and standard headers). Clang stamps a precompiled header with the times of
# the headers it read unless told not to, and ccache can then neither cache
# it nor trust the objects compiled with it.
option(ZUB_OBJC_PCH "Precompile the Objective-C++ targets' common headers" ON)
set(ZUB_OBJCXX_PCH_WRITE_OPTIONS "$<$<COMPILE_LANGUAGE:OBJCXX>:SHELL:-Xclang -fno-pch-timestamp>")
if(CCACHE_PROGRAM)
  # As for C++: without this sloppiness ccache does not cache a file compiled
  # with a precompiled header.
  set(CMAKE_OBJC_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_OBJCXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE_PROGRAM})
endif()

find_path(ZUB_GNUSTEP_INCLUDE_DIR Foundation/Foundation.h PATHS /usr/include/GNUstep REQUIRED)
find_library(ZUB_GNUSTEP_BASE_LIBRARY gnustep-base REQUIRED)
find_library(ZUB_BLOCKS_RUNTIME_LIBRARY BlocksRuntime REQUIRED)
# GCC's Objective-C runtime lives in GCC's private folder, which only GCC
# itself can name: the C compiler when it is GCC, else the gcc on the path
# (clang answers -print-file-name=include with a folder of its own).
if(CMAKE_C_COMPILER_ID STREQUAL "GNU")
  set(ZUB_GCC ${CMAKE_C_COMPILER})
else()
  find_program(ZUB_GCC NAMES gcc gcc-12)
  if(NOT ZUB_GCC)
    message(FATAL_ERROR "GCC's Objective-C runtime is looked up through gcc, which is missing: "
                        "install gcc and gobjc-12 (scripts/setup-deps.sh)")
  endif()
endif()
execute_process(COMMAND ${ZUB_GCC} -print-file-name=libobjc.so
                OUTPUT_VARIABLE ZUB_OBJC_RUNTIME_LIBRARY OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${ZUB_GCC} -print-file-name=include
                OUTPUT_VARIABLE ZUB_GCC_INCLUDE_DIR OUTPUT_STRIP_TRAILING_WHITESPACE)
set(zub_objc_missing "")
if(NOT EXISTS "${ZUB_OBJC_RUNTIME_LIBRARY}")
  list(APPEND zub_objc_missing "libobjc.so")
endif()
if(NOT EXISTS "${ZUB_GCC_INCLUDE_DIR}/objc/runtime.h")
  list(APPEND zub_objc_missing "${ZUB_GCC_INCLUDE_DIR}/objc/runtime.h")
endif()
if(zub_objc_missing)
  list(JOIN zub_objc_missing " and " zub_objc_missing)
  message(FATAL_ERROR "GCC's Objective-C runtime is missing (${ZUB_GCC} finds no ${zub_objc_missing}): "
                      "install gobjc-12, which brings libobjc-12-dev (scripts/setup-deps.sh)")
endif()

set(ZUB_OBJC_SHIM_INCLUDE_DIR ${PROJECT_SOURCE_DIR}/wrappers/objc/platform/linux/include)
# The order matters: -fno-cxx-exceptions must come after -fexceptions, which
# would otherwise turn C++ exceptions back on in .mm files (a catch there
# compiles and never matches). The two -Xclang options make __weak work under
# manual retain/release with the GCC runtime; weak_table.mm provides the
# entry points they call.
set(ZUB_OBJC_COMMON_FLAGS
  -fexceptions -fobjc-exceptions -fobjc-runtime=gcc -fblocks -fno-objc-arc
  -fconstant-string-class=NSConstantString
  "SHELL:-Xclang -fobjc-runtime-has-weak" "SHELL:-Xclang -fobjc-weak"
  -Werror=objc-property-implementation
  "SHELL:-idirafter ${ZUB_GCC_INCLUDE_DIR}")
# Objective-C++ adds C++ exceptions off, last.
set(ZUB_OBJCXX_FLAGS ${ZUB_OBJC_COMMON_FLAGS} -fno-cxx-exceptions)
set(ZUB_OBJC_DEFINES GNUSTEP GNUSTEP_BASE_LIBRARY=1 GNU_RUNTIME=1 _NATIVE_OBJC_EXCEPTIONS)

add_library(zub_objc_platform INTERFACE)
target_compile_definitions(zub_objc_platform INTERFACE ${ZUB_OBJC_DEFINES})
target_include_directories(zub_objc_platform SYSTEM INTERFACE ${ZUB_GNUSTEP_INCLUDE_DIR})
target_include_directories(zub_objc_platform INTERFACE
  $<BUILD_INTERFACE:${ZUB_OBJC_SHIM_INCLUDE_DIR}>
  $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/zubsdk/objc/runtime>)
target_compile_options(zub_objc_platform INTERFACE
  "$<$<COMPILE_LANGUAGE:OBJC>:${ZUB_OBJC_COMMON_FLAGS}>"
  "$<$<COMPILE_LANGUAGE:OBJCXX>:${ZUB_OBJCXX_FLAGS}>")
# libBlocksRuntime before GNUstep: GNUstep exports a _Block_copy of its own
# that never runs copy helpers, and lacks _NSConcreteGlobalBlock.
target_link_libraries(zub_objc_platform INTERFACE
  ${ZUB_BLOCKS_RUNTIME_LIBRARY} ${ZUB_GNUSTEP_BASE_LIBRARY} ${ZUB_OBJC_RUNTIME_LIBRARY}
  ${CMAKE_DL_LIBS} Threads::Threads)

# Guard: with the flags in the wrong order a catch in a .mm compiles and never
# matches at run time. Compiling one with the Objective-C++ flags must fail.
# The Objective-C flags, GNUstep's include folder and the defines as one
# command line (also written into zubsdk-objc.pc, cmake/ZubPackage.cmake).
set(ZUB_OBJC_COMMAND_LINE "")
foreach(flag IN LISTS ZUB_OBJC_COMMON_FLAGS)
  string(REPLACE "SHELL:" "" flag "${flag}")
  separate_arguments(flag UNIX_COMMAND "${flag}")
  list(APPEND ZUB_OBJC_COMMAND_LINE ${flag})
endforeach()
list(APPEND ZUB_OBJC_COMMAND_LINE -isystem ${ZUB_GNUSTEP_INCLUDE_DIR})
foreach(define IN LISTS ZUB_OBJC_DEFINES)
  list(APPEND ZUB_OBJC_COMMAND_LINE -D${define})
endforeach()
set(ZUB_OBJC_TRY_FLAGS ${ZUB_OBJC_COMMAND_LINE} -fno-cxx-exceptions)
set(ZUB_OBJC_TRY_SOURCE ${CMAKE_BINARY_DIR}/CMakeFiles/zub_objc_catch_check.mm)
file(WRITE ${ZUB_OBJC_TRY_SOURCE} "int main() { try { } catch (...) { } return 0; }\n")
try_compile(ZUB_OBJC_CATCH_COMPILES ${CMAKE_BINARY_DIR}/CMakeFiles/zub_objc_catch_check
  SOURCES ${ZUB_OBJC_TRY_SOURCE}
  COMPILE_DEFINITIONS ${ZUB_OBJC_TRY_FLAGS}
  OUTPUT_VARIABLE ZUB_OBJC_CATCH_OUTPUT)
if(ZUB_OBJC_CATCH_COMPILES OR NOT ZUB_OBJC_CATCH_OUTPUT MATCHES "cannot use 'try' with exceptions disabled")
  # Also fails when the check could not compile for another reason, so that
  # a broken check never passes silently.
  message(FATAL_ERROR "A C++ catch compiles in Objective-C++ with the binding's flags: "
                      "C++ exceptions must be off there (-fno-cxx-exceptions after -fexceptions)")
endif()

add_subdirectory(${PROJECT_SOURCE_DIR}/wrappers/objc ${CMAKE_BINARY_DIR}/wrappers/objc)
