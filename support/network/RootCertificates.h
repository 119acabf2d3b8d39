// The three public root certificates the library trusts for its portal
// connections by default. Each text is the authority's name, an underline of
// "=" characters, then the PEM block of the certificate (base64 lines of 76
// characters). The TLS transport uses them as its built-in trusted roots and
// the certificate store pins them to the portal's hosts.
#pragma once

namespace zubsdk_lib {
namespace root_certificates {

extern const char VERISIGN_CLASS_3_PUBLIC_PRIMARY_G5[];
extern const char GEOTRUST_GLOBAL_CA[];
extern const char GO_DADDY_ROOT_G2[];

}  // namespace root_certificates
}  // namespace zubsdk_lib
