// Evaluation of a TLS server's certificate chain against pinned anchors only
// (never the system's roots), as a pinned HTTPS request needs it.
// Stateless and thread-safe.
//
// Apple body: SecCertificateCreateWithData, SecTrustSetAnchorCertificates with
// SecTrustSetAnchorCertificatesOnly, SecTrustEvaluateWithError. Linux body:
// OpenSSL, an X509_STORE holding only the anchors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zubsdk_ios {

using DerBytes = std::vector<uint8_t>;

enum class ServerTrustResult { TRUSTED, REJECTED };

// chain_der: the peer's chain as sent, leaf first, each certificate in DER.
// anchors_der: the trusted certificates in DER; a chain is trusted when it
// leads to one of them (an anchor need not be self-signed), every certificate
// is valid now, and the leaf names host (a DNS name, or an IPv4 or IPv6
// address matched against the leaf's IP addresses). Anything unreadable, an
// empty chain and an empty anchor list answer REJECTED.
ServerTrustResult evaluate_server_trust(const std::string& host, const std::vector<DerBytes>& chain_der,
                                        const std::vector<DerBytes>& anchors_der);

}  // namespace zubsdk_ios
