/*
 * Builds in memory a P-256 authority that signs itself and a server certificate signed by that
 * authority, then saves both certificates and the server's private key as PEM files. The
 * constructor drives it all: newKey makes each key pair, newCertificate fills and signs a
 * certificate through addExtension, and writePem saves the results. The authority has to come
 * first, since the server's certificate takes its issuer name, key identifier and signature from
 * it. The authority's own private key is never written, so nothing further can be signed with it
 * once the constructor returns.
 */
#include "support/test_certificates.h"

#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace testing_support {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

void require(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("making a test certificate failed: ") + what);
}

Key newKey() {
  Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  require(key != nullptr, "key");
  return key;
}

// The value is text in OpenSSL's extension notation. "hash" and "keyid" are worked out from the
// certificates in the context, so the public key must be set before this is called. X509_add_ext
// stores a copy, which is why the extension is freed here.
void addExtension(X509* certificate, X509* issuer, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
  require(extension != nullptr, value);
  X509_add_ext(certificate, extension, -1);
  X509_EXTENSION_free(extension);
}

// Valid from an hour ago for a day; without an issuer, the authority's own certificate, signed by itself.
Certificate newCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey,
                           const std::string& names) {
  const bool authority = issuer == nullptr;
  Certificate certificate(X509_new(), X509_free);
  X509* c = certificate.get();
  // The version field counts from zero: 2 means X.509 v3, the version that allows extensions.
  X509_set_version(c, 2);
  unsigned char serial[16];
  require(RAND_bytes(serial, sizeof serial) == 1, "serial");
  // With the top bit cleared, the serial fits in sixteen bytes as a signed DER integer: a first
  // byte of 0xFF becomes 0x7F and needs no leading zero.
  serial[0] &= 0x7F;
  BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
  BN_to_ASN1_INTEGER(number, X509_get_serialNumber(c));
  BN_free(number);
  X509_gmtime_adj(X509_getm_notBefore(c), -3600);
  X509_gmtime_adj(X509_getm_notAfter(c), 24 * 3600);
  X509_set_pubkey(c, key);
  X509_NAME* name = X509_get_subject_name(c);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
  // The authority is its own signer, so its subject name must already be filled in when it is
  // copied as the issuer name.
  X509* signer = issuer ? issuer : c;
  X509_set_issuer_name(c, X509_get_subject_name(signer));
  addExtension(c, signer, NID_subject_key_identifier, "hash");
  if (authority) {
    addExtension(c, signer, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(c, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
  } else {
    addExtension(c, signer, NID_authority_key_identifier, "keyid");
    addExtension(c, signer, NID_basic_constraints, "critical,CA:FALSE");
    addExtension(c, signer, NID_key_usage, "critical,digitalSignature");
    addExtension(c, signer, NID_ext_key_usage, "serverAuth");
    addExtension(c, signer, NID_subject_alt_name, names.c_str());
  }
  // The signature covers the names, dates and extensions, so it comes after all of them.
  require(X509_sign(c, issuerKey ? issuerKey : key, EVP_sha256()) > 0, "signature");
  return certificate;
}

template <class Write>
void writePem(const std::string& path, Write write) {
  FILE* file = std::fopen(path.c_str(), "w");
  require(file != nullptr, path.c_str());
  // The result is kept until the file is closed, so a failed write does not leak the handle when
  // require throws.
  const bool written = write(file) == 1;
  std::fclose(file);
  require(written, path.c_str());
}

}  // namespace

TestCertificates::TestCertificates(const std::filesystem::path& folder, const std::string& prefix,
                                   const std::string& names)
    : caFile((folder / (prefix + "-ca.pem")).string()),
      certificateFile((folder / (prefix + "-server.pem")).string()),
      keyFile((folder / (prefix + "-server.key")).string()) {
  const Key authorityKey = newKey();
  const Certificate authority =
      newCertificate(authorityKey.get(), (prefix + " test authority").c_str(), nullptr, nullptr, {});
  const Key serverKey = newKey();
  const Certificate server = newCertificate(serverKey.get(), "localhost", authority.get(), authorityKey.get(), names);
  writePem(caFile, [&](FILE* f) { return PEM_write_X509(f, authority.get()); });
  writePem(certificateFile, [&](FILE* f) { return PEM_write_X509(f, server.get()); });
  writePem(keyFile, [&](FILE* f) {
    return PEM_write_PrivateKey(f, serverKey.get(), nullptr, nullptr, 0, nullptr, nullptr);
  });
}

}  // namespace testing_support
