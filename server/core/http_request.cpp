/*
 * Gathers a connection's bytes until one request is whole, checks it strictly, and formats the
 * reply. feed() buffers the pieces and looks for the blank line that ends the head; parseHead()
 * then fills in method, path, query and body length, and the body is decoded once that many bytes
 * are there. Any failure goes through refuse(), which keeps the HTTP status to answer with and is
 * final. Query and form share decodeForm(), so the same rules on escapes and repeated names hold
 * for both.
 */
#include "server/core/http_request.h"

#include <algorithm>
#include <charconv>

namespace server {
namespace {

std::string lowerCase(std::string_view text) {
  std::string out(text);
  // Only A to Z change, whatever the locale, which is enough to match header names.
  std::transform(out.begin(), out.end(), out.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
  return out;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Returns -1 for anything but a hex digit, which callers must test before using the value.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> percentDecoded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out.push_back(' ');
    } else if (text[i] == '%') {
      // Both digits must be there: "%4" has size 2, so at i = 0 the test 2 >= 2 refuses it, while
      // "%20" passes with 2 < 3.
      if (i + 2 >= text.size()) return std::nullopt;
      const int high = hexValue(text[i + 1]), low = hexValue(text[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      out.push_back(static_cast<char>(high * 16 + low));
      // Steps over the two digits; the loop's own increment steps over the last one.
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

const char* reasonPhrase(int status) {
  switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 410: return "Gone";
    case 411: return "Length Required";
    case 413: return "Content Too Large";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    default: return "Error";
  }
}

}  // namespace

std::optional<std::map<std::string, std::string>> decodeForm(std::string_view text) {
  std::map<std::string, std::string> fields;
  while (!text.empty()) {
    // With no "&" left, find gives npos and the minimum turns that into the rest of the text.
    const std::size_t end = std::min(text.find('&'), text.size());
    const std::string_view pair = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    // Empty pieces are skipped, so "a=1&&b=2" and a trailing "&" are accepted.
    if (pair.empty()) continue;
    const std::size_t equals = pair.find('=');
    const auto name = percentDecoded(pair.substr(0, equals));
    // A name without "=" is kept with an empty value. Only the first "=" splits, so "a=b=c" gives
    // "b=c".
    const auto value = percentDecoded(equals == std::string_view::npos ? "" : pair.substr(equals + 1));
    // Names are compared after decoding, so "a=1&%61=2" counts as the same name twice and is
    // refused.
    if (!name || !value || !fields.emplace(*name, *value).second) return std::nullopt;
  }
  return fields;
}

HttpRequestParser::State HttpRequestParser::refuse(int status) {
  refusal_ = status;
  return state_ = State::Refused;
}

HttpRequestParser::State HttpRequestParser::feed(std::string_view bytes) {
  // One request a connection: anything after it, in this piece or a later one, refuses it.
  if (state_ == State::Complete && !bytes.empty()) return refuse(400);
  // A refusal is sticky: later bytes are neither stored nor looked at.
  if (state_ != State::Incomplete) return state_;
  received_.append(bytes);
  if (!bodyStart_) {
    const std::size_t headEnd = received_.find("\r\n\r\n");
    if (headEnd == std::string::npos)
      return received_.size() > kMaxHttpHeadBytes ? refuse(413) : State::Incomplete;
    // Needed besides the size check above, because one large piece can bring an overlong head
    // together with its end.
    if (headEnd > kMaxHttpHeadBytes) return refuse(413);
    // Once set, later calls skip the head and only count body bytes. The 4 is the length of the
    // blank-line marker.
    bodyStart_ = headEnd + 4;
    if (const State head = parseHead(std::string_view(received_).substr(0, headEnd)); head == State::Refused)
      return head;
  }
  const std::size_t bodyReceived = received_.size() - *bodyStart_;
  if (bodyReceived < bodyLength_) return State::Incomplete;
  if (bodyReceived > bodyLength_) return refuse(400);  // one request a connection, nothing after it
  // Without a body the form stays an empty map.
  if (bodyLength_ > 0) {
    auto form = decodeForm(std::string_view(received_).substr(*bodyStart_, bodyLength_));
    if (!form) return refuse(400);
    request_.form = std::move(*form);
  }
  return state_ = State::Complete;
}

// Returns Incomplete when the head is good, meaning "carry on": feed() then checks the body within
// the same call, so a request without one can complete at once.
HttpRequestParser::State HttpRequestParser::parseHead(std::string_view head) {
  const std::size_t lineEnd = std::min(head.find("\r\n"), head.size());
  const std::string_view line = head.substr(0, lineEnd);
  const std::size_t firstSpace = line.find(' ');
  const std::size_t lastSpace = line.rfind(' ');
  // Two different spaces are needed. In "GET /a HTTP/1.1" they are at 3 and 6, which leaves "/a"
  // as the target; further spaces would fall inside the target.
  if (firstSpace == std::string_view::npos || firstSpace == lastSpace) return refuse(400);
  const std::string_view version = line.substr(lastSpace + 1);
  if (version != "HTTP/1.1" && version != "HTTP/1.0") return refuse(400);
  request_.method = line.substr(0, firstSpace);
  const std::string_view target = line.substr(firstSpace + 1, lastSpace - firstSpace - 1);
  const std::size_t question = target.find('?');
  // Without a "?" the count is npos and the whole target becomes the path.
  request_.path = target.substr(0, question);
  if (request_.path.empty() || request_.path.front() != '/') return refuse(400);
  if (question != std::string_view::npos) {
    auto query = decodeForm(target.substr(question + 1));
    if (!query) return refuse(400);
    request_.query = std::move(*query);
  }

  bool lengthGiven = false;
  // The head comes without its final line end, so a request with no headers has nothing after the
  // request line; the minimum keeps substr within range.
  std::string_view rest = head.substr(std::min(lineEnd + 2, head.size()));
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find("\r\n"), rest.size());
    const std::string_view header = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 2, rest.size()));
    const std::size_t colon = header.find(':');
    // A leading space or tab marks a continuation line, which is refused along with a line that
    // has no name.
    if (colon == std::string_view::npos || colon == 0 || header.front() == ' ' || header.front() == '\t')
      return refuse(400);
    const std::string name = lowerCase(header.substr(0, colon));
    const std::string_view value = trimmed(header.substr(colon + 1));
    if (name == "transfer-encoding") return refuse(501);
    if (name == "content-length") {
      std::size_t length = 0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
      // The digits must fill the whole value: "12x" stops early, "-1" does not parse and a number
      // too large for size_t reports an error. A second Content-Length is refused even when it
      // repeats the first.
      if (lengthGiven || error != std::errc{} || end != value.data() + value.size() || value.empty()) return refuse(400);
      if (length > kMaxHttpBodyBytes) return refuse(413);
      bodyLength_ = length;
      lengthGiven = true;
    }
  }
  // Other methods may omit the length, which then stays 0.
  if (request_.method == "POST" && !lengthGiven) return refuse(411);
  return State::Incomplete;
}

std::string serialise(const HttpReply& reply) {
  const std::string page = reply.contentType == kHtml
                               ? "Cache-Control: no-store\r\nReferrer-Policy: no-referrer\r\n"
                                 "Content-Security-Policy: default-src 'none'; style-src 'unsafe-inline'; "
                                 "form-action 'self'; frame-ancestors 'none'\r\n"
                               : "";
  return "HTTP/1.1 " + std::to_string(reply.status) + " " + reasonPhrase(reply.status) +
         "\r\nContent-Type: " + std::string(reply.contentType) + "\r\n" + page +
         "Content-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body;
}

}  // namespace server
