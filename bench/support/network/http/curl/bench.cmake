# The loopback server of this benchmark runs on cpp-httplib (Debian's build:
# its pkg-config flags carry the defines its library was built with).
find_package(PkgConfig REQUIRED)
pkg_check_modules(CPP_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
zub_add_bench(support_network_http_curl_client_bench SOURCES ${ZUB_BENCH_DIR}/CurlHttpClientBench.cpp
              LIBS CURL::libcurl PkgConfig::CPP_HTTPLIB)
zub_add_bench(support_network_http_curl_write_callback_bench SOURCES ${ZUB_BENCH_DIR}/CurlWriteCallbackBench.cpp
              LIBS CURL::libcurl)
