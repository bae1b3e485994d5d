// The account service's reading of a request: any bytes, from anyone. However the bytes are cut into
// reads, the parser comes to the same end (the same request, or the same refusal), and the reply to
// it can always be written.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "server/core/http_request.h"

namespace {

[[noreturn]] void fault(const char* what) {
  std::fprintf(stderr, "fault: %s\n", what);
  std::abort();
}

struct Parsed {
  server::HttpRequestParser::State state;
  server::HttpRequest request;
  int refusal;
};

// Feeds every read, as the connection does, even after the request is complete: bytes after it refuse it.
Parsed parse(std::string_view bytes, std::size_t piece) {
  server::HttpRequestParser parser;
  server::HttpRequestParser::State state = parser.feed({});
  for (std::size_t at = 0; at < bytes.size(); at += piece) state = parser.feed(bytes.substr(at, piece));
  return {state, parser.request(), parser.refusal()};
}

bool same(const Parsed& a, const Parsed& b) {
  if (a.state != b.state) return false;
  if (a.state == server::HttpRequestParser::State::Refused) return a.refusal == b.refusal;
  if (a.state == server::HttpRequestParser::State::Incomplete) return true;
  return a.request.method == b.request.method && a.request.path == b.request.path && a.request.query == b.request.query &&
         a.request.form == b.request.form;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const Parsed whole = parse(bytes, size ? size : 1);
  for (const std::size_t piece : {std::size_t{1}, std::size_t{13}})
    if (!same(parse(bytes, piece), whole)) fault("the request depends on how its bytes were cut into reads");
  if (whole.state == server::HttpRequestParser::State::Refused) {
    if (whole.refusal < 400 || whole.refusal > 599) fault("a refusal answers with a status that is not an error");
    (void)server::serialise({whole.refusal, "Request#refused"});
  }
  return 0;
}
