#pragma once
// Just enough HTTP/1.1 for the account service: one request a connection, a request line, headers, and
// a form body of known length. Everything beyond the caps below, and anything we do not need (chunked
// bodies, continuation lines), is refused rather than guessed at.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace server {

inline constexpr std::size_t kMaxHttpHeadBytes = 8 * 1024;
inline constexpr std::size_t kMaxHttpBodyBytes = 4 * 1024;

struct HttpRequest {
  std::string method;
  std::string path;
  std::map<std::string, std::string> query;  // decoded
  std::map<std::string, std::string> form;   // decoded, from an x-www-form-urlencoded body
};

inline constexpr std::string_view kPlainText = "text/plain; charset=utf-8";
inline constexpr std::string_view kHtml = "text/html; charset=utf-8";

struct HttpReply {
  int status = 200;
  std::string body;
  std::string_view contentType = kPlainText;
};

// Feed what the connection delivered until the request is complete or refused; keep feeding what
// comes after a complete request, which refuses it.
class HttpRequestParser {
 public:
  enum class State { Incomplete, Complete, Refused };

  State feed(std::string_view bytes);
  const HttpRequest& request() const { return request_; }
  // When refused: the status to answer with.
  int refusal() const { return refusal_; }

 private:
  State refuse(int status);
  State parseHead(std::string_view head);

  std::string received_;
  std::optional<std::size_t> bodyStart_;
  std::size_t bodyLength_ = 0;
  HttpRequest request_;
  int refusal_ = 0;
  State state_ = State::Incomplete;
};

// Decodes "a=1&b=x%20y" ("+" is a space). Nothing when a escape is broken or a name comes twice.
std::optional<std::map<std::string, std::string>> decodeForm(std::string_view text);

// The whole reply as sent, with the connection closed after it. A page is never cached, never framed,
// runs no script and names no referrer (its address may hold a reset token).
std::string serialise(const HttpReply& reply);

}  // namespace server
