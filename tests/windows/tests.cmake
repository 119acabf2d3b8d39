# The Windows layer's tests: one cross-built executable, linked statically so
# that wine needs no mingw runtime DLLs, run by CTest under wine. Only the
# Windows target (cmake/ZubWindows.cmake) builds them.
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Windows")
  return()
endif()

add_executable(windows_layer_test
  ${CMAKE_CURRENT_LIST_DIR}/NetworkTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SocketTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InterfaceChoiceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimeConversionTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IpscanPreCheckTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BreakpadTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowsTestMain.cpp
  ${PROJECT_SOURCE_DIR}/tests/test_support/LogCapture.cpp)
target_include_directories(windows_layer_test PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_compile_options(windows_layer_test PRIVATE ${ZUB_WARNING_OPTIONS})
target_link_libraries(windows_layer_test PRIVATE zubsdk_windows_layer gtest shell32)
target_link_options(windows_layer_test PRIVATE -static)
set_target_properties(windows_layer_test PROPERTIES UNITY_BUILD OFF)
add_test(NAME windows_layer_test COMMAND windows_layer_test)
# One real crash and one dump without a crash, each of which takes wine's
# dbghelp up to about a minute on a loaded machine (the crash test itself
# waits up to 180 s for its child).
set_tests_properties(windows_layer_test PROPERTIES TIMEOUT 900)
