# The watch build's HTTP client against the curl client over loopback (the
# Objective-C binding's C++ part; built only with the binding).
if(TARGET zubsdk_objc)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(CPP_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
  zub_add_bench(objc_http_client_bench SOURCES ${ZUB_BENCH_DIR}/ObjcHttpClientBench.cpp
                LIBS zubsdk_objc CURL::libcurl OpenSSL::SSL OpenSSL::Crypto PkgConfig::CPP_HTTPLIB)
endif()
