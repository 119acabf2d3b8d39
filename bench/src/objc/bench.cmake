# The watch build's HTTP client against the curl client over loopback (the
# Objective-C binding's C++ part; built only with the binding).
if(TARGET zubsdk_objc)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(CPP_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
  zub_add_bench(objc_http_client_bench SOURCES ${ZUB_BENCH_DIR}/ObjcHttpClientBench.cpp
                LIBS zubsdk_objc CURL::libcurl OpenSSL::SSL OpenSSL::Crypto PkgConfig::CPP_HTTPLIB)
endif()
# The binding's bridge-state getters, its delivery to the main queue and a
# poll's event-to-observer latency against the core getters, a bare post to
# the same queue and a C++ listener; the core side in a C++ file, since the
# core headers do not compile in Objective-C++.
if(TARGET zubsdk_objc)
  zub_add_bench(objc_bridge_state_bench SOURCES ${ZUB_BENCH_DIR}/ObjcBridgeStateBench.mm
                ${ZUB_BENCH_DIR}/ObjcPollLatencyBench.mm
                ${ZUB_BENCH_DIR}/ObjcBenchModel.cpp
                ${PROJECT_SOURCE_DIR}/tests/test_support/domain/LargeBridgeText.cpp
                LIBS zubsdk_objc zub_objc_shim zubsim_core)
  target_include_directories(objc_bridge_state_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR})
  set_target_properties(objc_bridge_state_bench PROPERTIES LINKER_LANGUAGE CXX)
endif()
