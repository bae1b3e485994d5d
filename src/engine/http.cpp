/*
 * Runs HTTPS requests side by side on one libcurl multi handle without blocking. get() and post()
 * both go through start(), which registers a transfer under a fresh id; poll() then moves all
 * transfers forward, and must be called repeatedly for anything to progress. A finished transfer
 * is taken apart there and its result queued on the world, which hands it to the instances. The
 * helpers at the end build form bodies and judge whether a request is worth trying.
 */
#include "engine/http.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <map>
#include <memory>

#include "engine/encoding.h"
#include "engine/world.h"

namespace engine {

namespace {

struct CurlGlobal {
  CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
  ~CurlGlobal() { curl_global_cleanup(); }
};

// curl may deliver a body in several pieces, so each is appended. Returning any other count than
// the one received would make curl abort the transfer.
std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* body) {
  static_cast<std::string*>(body)->append(data, size * count);
  return size * count;
}

}  // namespace

struct HttpClient::Transfers {
  struct Transfer {
    int id = 0;
    std::string body;
    std::string formBody;  // curl reads the posted body from here until the transfer ends
  };
  CURLM* multi = curl_multi_init();
  std::map<CURL*, std::unique_ptr<Transfer>> running;

  ~Transfers() {
    // Every easy handle must leave the multi handle before either is cleaned up. The buffers curl
    // points into are members of the map's transfers, so they outlive this loop.
    for (auto& [easy, transfer] : running) {
      curl_multi_remove_handle(multi, easy);
      curl_easy_cleanup(easy);
    }
    curl_multi_cleanup(multi);
  }
};

HttpClient::HttpClient(World& world, std::string trustedCaFile, std::chrono::milliseconds timeout)
    : world_(world), trustedCaFile_(std::move(trustedCaFile)), timeout_(timeout) {
  // Being a function-local static, it is set up once, by the first client, however many follow.
  static CurlGlobal global;
  transfers_ = std::make_unique<Transfers>();
}

HttpClient::~HttpClient() = default;

int HttpClient::start(const std::string& url, const std::string* formBody) {
  const int id = world_.newRequestNumber();
  auto transfer = std::make_unique<Transfers::Transfer>();
  transfer->id = id;
  CURL* easy = curl_easy_init();
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
  // curl keeps this raw address. The transfer lives on the heap, so moving its unique_ptr into the
  // map below leaves the address valid.
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->body);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count()));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_CAINFO, trustedCaFile_.c_str());
  curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);  // that authority only, not the system's
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  if (formBody) {
    // curl does not copy CURLOPT_POSTFIELDS, and the string post() passes in dies when post()
    // returns, so the transfer keeps its own copy.
    transfer->formBody = *formBody;
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->formBody.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer->formBody.size()));
  }
  curl_multi_add_handle(transfers_->multi, easy);
  transfers_->running.emplace(easy, std::move(transfer));
  return id;
}

int HttpClient::get(const std::string& url) { return start(url, nullptr); }

int HttpClient::post(const std::string& url, const FormFields& fields) {
  const std::string body = formEncode(fields);
  return start(url, &body);
}

void HttpClient::poll() {
  int stillRunning = 0;
  curl_multi_perform(transfers_->multi, &stillRunning);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(transfers_->multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    CURL* easy = message->easy_handle;
    // Stays in place unless the transfer completed. A reply such as 404 still counts as CURLE_OK
    // and is passed on with its own status.
    long status = kHttpFailed;
    if (message->data.result == CURLE_OK) curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    auto found = transfers_->running.find(easy);
    // The id and body are taken out before the erase destroys the transfer. The message itself
    // must not be read once its handle has been removed.
    const int id = found->second->id;
    std::string body = std::move(found->second->body);
    curl_multi_remove_handle(transfers_->multi, easy);
    curl_easy_cleanup(easy);
    transfers_->running.erase(found);
    // The queued call captures the world and its own copy of the result, not this client, so it
    // does not depend on the client still existing. Every instance gets the reply and has to
    // compare the id.
    World& world = world_;
    world_.postAsync([&world, id, status, body = std::move(body)] {
      world.forEach<Instance>([&](Instance& i) { i.httpReply(id, static_cast<int>(status), body); });
    });
  }
}

int HttpClient::pending() const { return static_cast<int>(transfers_->running.size()); }

std::string formEncode(const FormFields& fields) {
  std::string body;
  // Encoding both halves keeps separators inside a value from splitting it: a = "x&y" and b = "1
  // 2" give "a=x%26y&b=1%202".
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    body += urlEncode(name) + "=" + urlEncode(value);
  }
  return body;
}

bool networkIsUp() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (ifaddrs* a = list; a && !up; a = a->ifa_next)
    up = a->ifa_addr && (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) && !(a->ifa_flags & IFF_LOOPBACK);
  freeifaddrs(list);
  return up;
}

bool networkReaches(const std::string& url) {
  std::string host;
  if (CURLU* parsed = curl_url()) {
    char* part = nullptr;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &part, 0) == CURLUE_OK) {
      host = part;
      curl_free(part);
    }
    curl_url_cleanup(parsed);
  }
  // An address that does not parse leaves the host empty, so the answer then rests on
  // networkIsUp(). Both spellings of ::1 are accepted because a host in a URL carries brackets.
  const bool loopback = host == "localhost" || host == "[::1]" || host == "::1" || host.rfind("127.", 0) == 0;
  return loopback || networkIsUp();
}

}  // namespace engine
