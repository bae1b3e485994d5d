#pragma once
// A throwaway certificate authority and a server certificate it signed, by default for the loopback
// names (localhost and 127.0.0.1), written as PEM files into a folder the caller owns. Two sets made
// in one folder under different prefixes are strangers: neither trusts the other's certificate.

#include <filesystem>
#include <string>

namespace testing_support {

struct TestCertificates {
  static constexpr const char* kLoopbackNames = "DNS:localhost,IP:127.0.0.1";

  // names: the server certificate's subject alternative names, in OpenSSL's notation.
  explicit TestCertificates(const std::filesystem::path& folder, const std::string& prefix = "test",
                            const std::string& names = kLoopbackNames);

  std::string caFile;           // the authority's certificate, what a client trusts
  std::string certificateFile;  // the server's certificate
  std::string keyFile;          // and its private key
};

}  // namespace testing_support
