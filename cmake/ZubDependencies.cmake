# Every third-party library the SDK and its tests link. All come from Debian
# packages installed by scripts/setup-deps.sh.
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)

# Debian's mbed TLS 2.28 ships no CMake package: find the crypto library by hand.
find_path(MBEDTLS_INCLUDE_DIR mbedtls/aes.h REQUIRED)
find_library(MBEDCRYPTO_LIBRARY mbedcrypto REQUIRED)
add_library(zub_mbedcrypto INTERFACE)
target_include_directories(zub_mbedcrypto SYSTEM INTERFACE ${MBEDTLS_INCLUDE_DIR})
target_link_libraries(zub_mbedcrypto INTERFACE ${MBEDCRYPTO_LIBRARY})

# The bridge simulator and the tests' loopback servers run on cpp-httplib
# (built by Debian with its TLS, zlib and brotli support: its pkg-config flags
# carry the matching defines), which needs OpenSSL.
find_package(OpenSSL REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(CPP_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
