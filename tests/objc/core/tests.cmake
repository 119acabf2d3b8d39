# The public classes swept from their headers: the tables are generated at
# build time by zub_objc_public_api_scan (objc/support/PublicApiScan.cpp, a
# plain host tool without the sanitizers) from the binding's public headers.
# Its own executable: the class methods it calls with nil change
# process-wide settings (log levels among them).
if(ZUB_OBJC AND NOT ZUB_TSAN_ONLY)
  add_executable(zub_objc_public_api_scan ${PROJECT_SOURCE_DIR}/tests/objc/support/PublicApiScan.cpp)
  # Run while building: none of the tree's sanitizer options.
  set_target_properties(zub_objc_public_api_scan PROPERTIES COMPILE_OPTIONS "" LINK_OPTIONS "" UNITY_BUILD OFF)
  get_target_property(zub_objc_public_headers zubsdk_objc ZUB_PUBLIC_HEADERS)
  set(zub_objc_public_api_source ${CMAKE_CURRENT_BINARY_DIR}/ObjcPublicApi.mm)
  add_custom_command(OUTPUT ${zub_objc_public_api_source}
    COMMAND zub_objc_public_api_scan ${zub_objc_public_api_source} ${zub_objc_public_headers}
    DEPENDS zub_objc_public_api_scan ${zub_objc_public_headers}
    COMMENT "Listing the Objective-C binding's public classes"
    VERBATIM)
endif()
zub_add_objc_test(objc_public_api_test TIMEOUT 300 SOURCES
  ${ZUB_TEST_DIR}/PublicApiTest.mm
  ${CMAKE_CURRENT_BINARY_DIR}/ObjcPublicApi.mm)
