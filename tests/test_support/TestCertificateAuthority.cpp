/*
 * Builds throwaway X.509 certificates in memory with OpenSSL. The constructor makes a self-signed
 * root and keeps it only as two PEM texts; issuing a server certificate parses those texts again,
 * makes a new key and signs with the root's key. Both paths go through the same steps: fill in a
 * certificate, add its extensions, sign it, then write it as PEM. Signing comes last because the
 * signature covers all that was set before it.
 */
#include "test_support/TestCertificateAuthority.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace zub_test {

namespace {

// Free is a template argument, not a stored pointer, so the deleter holds no state and one
// template serves the key, certificate and BIO types. unique_ptr skips it for a null pointer.
template <typename T, void (*Free)(T*)>
struct OpenSslDeleter {
  void operator()(T* object) const { Free(object); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, OpenSslDeleter<EVP_PKEY, EVP_PKEY_free>>;
using CertificatePtr = std::unique_ptr<X509, OpenSslDeleter<X509, X509_free>>;
using BioPtr = std::unique_ptr<BIO, OpenSslDeleter<BIO, BIO_free_all>>;

// Checks in every build, unlike assert, which NDEBUG removes. The callers go on to use the checked
// result without testing it again.
void authority_require(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "TestCertificateAuthority: %s failed\n", what);
    std::abort();
  }
}

KeyPtr make_key() {
  KeyPtr key(EVP_RSA_gen(2048));
  authority_require(key != nullptr, "RSA key generation");
  return key;
}

// Turns a value in OpenSSL's configuration syntax into an extension. The context supplies what
// some values are computed from: "hash" digests the certificate's own public key, and
// "keyid:always" copies the subject key identifier of issuer, so both must already be in place.
void add_extension(X509* certificate, X509* issuer, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
  authority_require(extension != nullptr, "certificate extension");
  // Position -1 appends. The certificate takes a copy, so the extension made here still has to be
  // freed.
  X509_add_ext(certificate, extension, -1);
  X509_EXTENSION_free(extension);
}

// A certificate for key, named common_name, not yet signed; its issuer name
// is taken from issuer (itself when null).
CertificatePtr make_certificate(EVP_PKEY* key, const std::string& common_name, X509* issuer, long serial,
                                const CertificateValidity& validity = CertificateValidity()) {
  CertificatePtr certificate(X509_new());
  authority_require(certificate != nullptr, "X509_new");
  // The version field counts from zero: 2 means X.509 v3, the version that allows extensions.
  X509_set_version(certificate.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), serial);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), validity.not_before_offset_seconds);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), validity.not_after_offset_seconds);
  X509_set_pubkey(certificate.get(), key);
  // This pointer belongs to the certificate, so the entry is added in place. The common name must
  // be in before the issuer is set below: with a null issuer the same name is copied there, which
  // makes subject and issuer equal, as in a self-signed root.
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(common_name.c_str()),
                             -1, -1, 0);
  X509_set_issuer_name(certificate.get(), issuer != nullptr ? X509_get_subject_name(issuer) : name);
  return certificate;
}

std::string to_pem(X509* certificate) {
  BioPtr bio(BIO_new(BIO_s_mem()));
  authority_require(PEM_write_bio_X509(bio.get(), certificate) == 1, "PEM_write_bio_X509");
  char* data = nullptr;
  // data points into the BIO's own buffer, which has no terminating zero; the string copies length
  // bytes before the BIO is freed on return.
  long length = BIO_get_mem_data(bio.get(), &data);
  return std::string(data, static_cast<size_t>(length));
}

std::string to_pem(EVP_PKEY* key) {
  BioPtr bio(BIO_new(BIO_s_mem()));
  // No cipher and no passphrase are given, so the key is written unencrypted and read_key can load
  // it without a prompt.
  authority_require(PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1,
          "PEM_write_bio_PrivateKey");
  char* data = nullptr;
  long length = BIO_get_mem_data(bio.get(), &data);
  return std::string(data, static_cast<size_t>(length));
}

CertificatePtr read_certificate(const std::string& pem) {
  // The BIO reads the bytes of pem in place without copying them, so pem must outlive it.
  BioPtr bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
  CertificatePtr certificate(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
  authority_require(certificate != nullptr, "PEM_read_bio_X509");
  return certificate;
}

KeyPtr read_key(const std::string& pem) {
  BioPtr bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
  KeyPtr key(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
  authority_require(key != nullptr, "PEM_read_bio_PrivateKey");
  return key;
}

long next_serial() {
  static std::atomic<long> serial{1};
  // One counter serves every authority in the process, so serials do not repeat between them. The
  // increment comes first: the first certificate gets 2, the next 3.
  return ++serial;
}

}  // namespace

TestCertificateAuthority::TestCertificateAuthority(const std::string& common_name) {
  KeyPtr key = make_key();
  CertificatePtr root = make_certificate(key.get(), common_name, nullptr, next_serial());
  add_extension(root.get(), root.get(), NID_basic_constraints, "critical,CA:TRUE");
  add_extension(root.get(), root.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
  // Issued certificates need this identifier on the root, since their authority key identifier is
  // copied from it.
  add_extension(root.get(), root.get(), NID_subject_key_identifier, "hash");
  // X509_sign returns the signature's size in bytes, and 0 on failure.
  authority_require(X509_sign(root.get(), key.get(), EVP_sha256()) > 0, "X509_sign (root)");
  _root.certificate_pem = to_pem(root.get());
  _root.private_key_pem = to_pem(key.get());
}

TestServerCertificate TestCertificateAuthority::issue_server_certificate(
    const std::string& ip_address, const std::vector<std::string>& dns_names,
    const CertificateValidity& validity) const {
  CertificatePtr root = read_certificate(_root.certificate_pem);
  KeyPtr root_key = read_key(_root.private_key_pem);
  KeyPtr key = make_key();
  CertificatePtr server = make_certificate(key.get(), ip_address, root.get(), next_serial(), validity);
  add_extension(server.get(), root.get(), NID_basic_constraints, "critical,CA:FALSE");
  add_extension(server.get(), root.get(), NID_key_usage, "critical,digitalSignature,keyEncipherment");
  add_extension(server.get(), root.get(), NID_ext_key_usage, "serverAuth");
  std::string alternative_names = "IP:" + ip_address;
  for (const std::string& name : dns_names) alternative_names += ",DNS:" + name;
  add_extension(server.get(), root.get(), NID_subject_alt_name, alternative_names.c_str());
  add_extension(server.get(), root.get(), NID_authority_key_identifier, "keyid:always");
  authority_require(X509_sign(server.get(), root_key.get(), EVP_sha256()) > 0, "X509_sign (server)");
  return {to_pem(server.get()), to_pem(key.get())};
}

std::vector<uint8_t> certificate_der(const std::string& certificate_pem) {
  CertificatePtr certificate = read_certificate(certificate_pem);
  unsigned char* der = nullptr;
  // Given a null der, i2d_X509 allocates the buffer itself and stores its address there; the bytes
  // are copied out and the buffer goes back through OPENSSL_free.
  const int length = i2d_X509(certificate.get(), &der);
  authority_require(length > 0, "i2d_X509");
  std::vector<uint8_t> bytes(der, der + length);
  OPENSSL_free(der);
  return bytes;
}

}  // namespace zub_test
