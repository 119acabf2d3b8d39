/*
 * Decides whether a server's certificate chain is acceptable for a host, using OpenSSL and only
 * the anchors the caller passes in. The DER inputs become a store of anchors, a leaf (the first
 * chain element) and a stack of intermediates, which one verification context then checks together
 * with the host. Any input that is missing or does not parse, and any setup step that fails, ends
 * in REJECTED.
 */
#include "wrappers/objc/platform/ServerTrust.h"

#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>

#include <memory>

namespace zubsdk_ios {
namespace {

struct X509Free {
  void operator()(X509* certificate) const { X509_free(certificate); }
};
struct X509StoreFree {
  void operator()(X509_STORE* store) const { X509_STORE_free(store); }
};
struct X509StoreCtxFree {
  void operator()(X509_STORE_CTX* context) const { X509_STORE_CTX_free(context); }
};
// Frees the certificates in the stack as well as the stack itself, so whatever is pushed must hand
// over its reference.
struct X509StackFree {
  void operator()(STACK_OF(X509) * stack) const { sk_X509_pop_free(stack, X509_free); }
};
using X509Ptr = std::unique_ptr<X509, X509Free>;

// Null when bytes are not exactly one DER certificate.
X509Ptr parse_trust_der(const DerBytes& bytes) {
  if (bytes.empty()) {
    return nullptr;
  }
  const unsigned char* cursor = bytes.data();
  X509Ptr certificate(d2i_X509(nullptr, &cursor, static_cast<long>(bytes.size())));
  // d2i_X509 moves cursor just past what it parsed; 900 bytes holding an 880-byte certificate
  // leave it 20 short of the end.
  if (certificate && cursor != bytes.data() + bytes.size()) {
    return nullptr;  // trailing bytes
  }
  return certificate;
}

bool is_ip_address_text(const std::string& host) {
  // Sized for IPv6, whose binary form takes 16 bytes; IPv4 fills 4.
  unsigned char buffer[16];
  return inet_pton(AF_INET, host.c_str(), buffer) == 1 || inet_pton(AF_INET6, host.c_str(), buffer) == 1;
}

}  // namespace

ServerTrustResult evaluate_server_trust(const std::string& host, const std::vector<DerBytes>& chain_der,
                                        const std::vector<DerBytes>& anchors_der) {
  if (host.empty() || chain_der.empty() || anchors_der.empty()) {
    return ServerTrustResult::REJECTED;
  }
  std::unique_ptr<X509_STORE, X509StoreFree> store(X509_STORE_new());
  if (!store) {
    return ServerTrustResult::REJECTED;
  }
  for (const DerBytes& anchor_der : anchors_der) {
    X509Ptr anchor = parse_trust_der(anchor_der);
    // The store takes its own reference, so anchor can free its one at the end of each pass.
    if (!anchor || X509_STORE_add_cert(store.get(), anchor.get()) != 1) {
      return ServerTrustResult::REJECTED;
    }
  }
  X509Ptr leaf = parse_trust_der(chain_der.front());
  std::unique_ptr<STACK_OF(X509), X509StackFree> intermediates(sk_X509_new_null());
  if (!leaf || !intermediates) {
    return ServerTrustResult::REJECTED;
  }
  for (size_t i = 1; i < chain_der.size(); ++i) {
    X509Ptr certificate = parse_trust_der(chain_der[i]);
    if (!certificate || sk_X509_push(intermediates.get(), certificate.get()) == 0) {
      return ServerTrustResult::REJECTED;
    }
    // Released only after the push succeeded; on failure certificate still owns it and frees it.
    certificate.release();  // now owned by the stack
  }

  // The context borrows store, leaf and intermediates. Being declared last, it is destroyed first.
  std::unique_ptr<X509_STORE_CTX, X509StoreCtxFree> context(X509_STORE_CTX_new());
  if (!context || X509_STORE_CTX_init(context.get(), store.get(), leaf.get(), intermediates.get()) != 1) {
    return ServerTrustResult::REJECTED;
  }
  X509_VERIFY_PARAM* parameters = X509_STORE_CTX_get0_param(context.get());
  // An anchor is trusted as it is, whether or not it is a self-signed root.
  X509_VERIFY_PARAM_set_flags(parameters, X509_V_FLAG_PARTIAL_CHAIN);
  X509_VERIFY_PARAM_set_purpose(parameters, X509_PURPOSE_SSL_SERVER);
  const int host_set = is_ip_address_text(host) ? X509_VERIFY_PARAM_set1_ip_asc(parameters, host.c_str())
                                                 : X509_VERIFY_PARAM_set1_host(parameters, host.c_str(), host.size());
  if (host_set != 1) {
    return ServerTrustResult::REJECTED;
  }
  return X509_verify_cert(context.get()) == 1 ? ServerTrustResult::TRUSTED : ServerTrustResult::REJECTED;
}

}  // namespace zubsdk_ios
