#pragma once
// HTTPS requests that never hold up a frame. The owner calls poll() once a frame; each reply reaches
// every instance's HTTP-reply handler among the world's asynchronous results, with the request's id,
// the HTTP status (or kHttpFailed when no reply came: no network, refused, timed out, a certificate
// that does not verify, an address that is not https) and the body.
//
// Only HTTPS is spoken, and only to a server whose certificate chains to the one trusted authority
// (a PEM file) and names the host asked for.

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class World;

inline constexpr int kHttpFailed = -1;
inline constexpr std::chrono::milliseconds kHttpTimeout{15000};

using FormFields = std::vector<std::pair<std::string, std::string>>;

class HttpClient {
 public:
  HttpClient(World& world, std::string trustedCaFile, std::chrono::milliseconds timeout = kHttpTimeout);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Each gives the request's id, which its reply carries.
  int get(const std::string& url);
  // The fields go form-encoded in the body; their values never appear in the address.
  int post(const std::string& url, const FormFields& fields);
  void poll();
  int pending() const;

 private:
  struct Transfers;
  int start(const std::string& url, const std::string* formBody);

  World& world_;
  const std::string trustedCaFile_;
  const std::chrono::milliseconds timeout_;
  std::unique_ptr<Transfers> transfers_;
};

// A form body: each name and value percent-encoded, joined by "=" and "&".
std::string formEncode(const FormFields& fields);

// True when the machine has a network interface up other than the loopback one.
bool networkIsUp();
// True when a request to the address can leave the machine, or need not: a service on this machine
// (localhost, 127.0.0.0/8, ::1) is reachable with no network at all.
bool networkReaches(const std::string& url);

}  // namespace engine
