#include "support/network/http/curl/CABundle.h"

#include <string>

#include "support/network/RootCertificates.h"

namespace zubsdk_lib {

const char* const CABUNDLE[] = {
    root_certificates::VERISIGN_CLASS_3_PUBLIC_PRIMARY_G5,
    root_certificates::GO_DADDY_ROOT_G2,
    root_certificates::GEOTRUST_GLOBAL_CA,
    nullptr,
};

const char* get_ca_bundle_pem() {
  // The PEM reader skips the name lines between the blocks, so the texts can
  // simply follow each other.
  static const std::string bundle = [] {
    std::string joined;
    for (const char* const* root = CABUNDLE; *root != nullptr; ++root) {
      joined += *root;
      joined += '\n';
    }
    return joined;
  }();
  return bundle.c_str();
}

}  // namespace zubsdk_lib
