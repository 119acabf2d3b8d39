#include "support/network/CertificateStore.h"

#include "support/network/RootCertificates.h"

namespace zubsdk_lib {

namespace {

// Each pattern matches every host below the portal domain but not the bare
// domain. The host names are deployment data.
struct BuiltInPin {
  const char* host_pattern;
  const char* pem;
};

const BuiltInPin BUILT_IN_PINS[] = {
    {R"(.*\.cloud\.example\.com)", root_certificates::VERISIGN_CLASS_3_PUBLIC_PRIMARY_G5},  // the maker's cloud
    {R"(.*\.apps\.example\.net)", root_certificates::GEOTRUST_GLOBAL_CA},                   // application endpoints
    {R"(.*\.gateway\.example\.org)", root_certificates::GO_DADDY_ROOT_G2},                  // API gateway
};

}  // namespace

NetworkConfiguration::CertificateStore::CertificateStore() {
  for (const BuiltInPin& pin : BUILT_IN_PINS) add_certificate(pin.host_pattern, pin.pem);
}

void NetworkConfiguration::CertificateStore::add_certificate(const std::string& host_pattern,
                                                             const std::string& pem) {
  std::regex compiled(host_pattern, std::regex::ECMAScript | std::regex::icase);
  _certificates[host_pattern] = std::make_pair(std::move(compiled), std::make_shared<const std::string>(pem));
}

size_t NetworkConfiguration::CertificateStore::remove_certificate(const std::string& host_pattern) {
  return _certificates.erase(host_pattern);
}

std::shared_ptr<const std::string> NetworkConfiguration::CertificateStore::get_certificate(
    const std::string& host) const {
  for (const auto& entry : _certificates) {
    if (std::regex_match(host, entry.second.first)) return entry.second.second;
  }
  return nullptr;
}

}  // namespace zubsdk_lib
