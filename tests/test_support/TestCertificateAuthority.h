// A certificate authority made at test time, for TLS tests against loopback
// servers: a self-signed RSA root and server certificates it issues for an IP
// address (127.0.0.1 unless told otherwise). Nothing is written to disk; the
// PEM texts are what a client pins and what LoopbackHttpServer serves.
//
//   TestCertificateAuthority authority("Zub Test Root");
//   TestServerCertificate server = authority.issue_server_certificate();
//   LoopbackHttpServer https(server);
//   NetworkConfiguration::pin_root_certificate("127\\.0\\.0\\.1", authority.get_certificate_pem());
//
// Making RSA keys takes a while under the sanitizers: make an authority once
// per test suite (SetUpTestSuite), not per test.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zub_test {

// When a certificate is valid, in seconds from the moment it is made; the
// default is from an hour ago for a day. Both negative makes an expired one.
struct CertificateValidity {
  long not_before_offset_seconds = -3600;
  long not_after_offset_seconds = 24 * 3600;
};

// A certificate with its private key, both as PEM texts.
struct TestServerCertificate {
  std::string certificate_pem;
  std::string private_key_pem;
};

class TestCertificateAuthority {
 public:
  // A new 2048-bit RSA root named common_name, valid from an hour ago for a
  // day. Aborts the test process when OpenSSL fails.
  explicit TestCertificateAuthority(const std::string& common_name);

  const std::string& get_certificate_pem() const { return _root.certificate_pem; }

  // A new server certificate signed by this root whose subject alternative
  // names are the IP address ip_address and the host names dns_names, valid
  // for validity.
  TestServerCertificate issue_server_certificate(const std::string& ip_address = "127.0.0.1",
                                                 const std::vector<std::string>& dns_names = {},
                                                 const CertificateValidity& validity = CertificateValidity()) const;

 private:
  TestServerCertificate _root;
};

// The DER bytes of a PEM certificate. Aborts the test process when the text
// is not one.
std::vector<uint8_t> certificate_der(const std::string& certificate_pem);

}  // namespace zub_test
