/*
 * Drives the request parser with whole, split and malformed requests, and checks the text of a
 * reply. Bytes go in through feed, which answers Incomplete, Complete or Refused. The fields of a
 * request are read after Complete, and the HTTP status of a refusal after Refused. A parser keeps
 * its state between calls, so independent cases start with a new one.
 */
#include <gtest/gtest.h>

#include "server/core/http_request.h"

namespace {

using server::HttpRequestParser;
using State = HttpRequestParser::State;

TEST(HttpRequestParser, ReadsAFormPostArrivingInPieces) {
  const std::string request =
      "POST /createAccount.php HTTP/1.1\r\nHost: x\r\ncontent-length: 44\r\n"
      "Content-Type: application/x-www-form-urlencoded\r\n\r\n"
      "username=a%40b.com&pwd=c2VjcmV0MTI%3D&cond=7";
  // Checks the request itself: if its body were not the 44 bytes it declares, the byte-by-byte
  // feeding below would fail for the wrong reason.
  ASSERT_EQ(request.size() - request.find("\r\n\r\n") - 4, 44u);
  HttpRequestParser parser;
  // Stops one byte short of the end, as the parser must not report Complete before the whole
  // declared body is there.
  for (std::size_t i = 0; i + 1 < request.size(); ++i) ASSERT_EQ(parser.feed(request.substr(i, 1)), State::Incomplete);
  ASSERT_EQ(parser.feed(request.substr(request.size() - 1)), State::Complete);
  EXPECT_EQ(parser.request().method, "POST");
  EXPECT_EQ(parser.request().path, "/createAccount.php");
  EXPECT_EQ(parser.request().form.at("username"), "a@b.com");
  // The escape %3D is undone to "=", but the value stays Base64: the parser decodes the form, not
  // what the form carries.
  EXPECT_EQ(parser.request().form.at("pwd"), "c2VjcmV0MTI=");
  EXPECT_EQ(parser.request().form.at("cond"), "7");
}

TEST(HttpRequestParser, ReadsAQuery) {
  HttpRequestParser parser;
  ASSERT_EQ(parser.feed("GET /pwdResetEmail.php?username=a%2Bb+c HTTP/1.0\r\n\r\n"), State::Complete);
  // Escapes and plus signs are told apart: %2B yields a literal plus, while a bare + yields a
  // space.
  EXPECT_EQ(parser.request().query.at("username"), "a+b c");
}

TEST(HttpRequestParser, RefusesWhatItWillNotGuessAt) {
  // Together with the request line, this fills more than the permitted head. The case using it has
  // no blank line at its end, so the refusal must come while the head is still unfinished.
  const std::string big(server::kMaxHttpHeadBytes, 'a');
  const struct {
    const char* what;
    std::string request;
    int status;
  } cases[] = {
      {"no version", "GET /x\r\n\r\n", 400},
      {"unknown version", "GET /x HTTP/2\r\n\r\n", 400},
      {"relative path", "GET x HTTP/1.1\r\n\r\n", 400},
      {"broken escape", "GET /x?a=%4 HTTP/1.1\r\n\r\n", 400},
      {"bad hex escape", "GET /x?a=%zz HTTP/1.1\r\n\r\n", 400},
      {"name given twice", "GET /x?a=1&a=2 HTTP/1.1\r\n\r\n", 400},
      {"post without length", "POST /x HTTP/1.1\r\n\r\n", 411},
      {"chunked", "POST /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", 501},
      {"length not a number", "POST /x HTTP/1.1\r\nContent-Length: 1x\r\n\r\n", 400},
      {"length given twice", "POST /x HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 1\r\n\r\na", 400},
      {"body too large", "POST /x HTTP/1.1\r\nContent-Length: 99999\r\n\r\n", 413},
      {"head too large", "GET /x HTTP/1.1\r\nX: " + big, 413},
      {"header without colon", "GET /x HTTP/1.1\r\nbroken\r\n\r\n", 400},
      {"bytes after the body", "POST /x HTTP/1.1\r\nContent-Length: 1\r\n\r\nab", 400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HttpRequestParser parser;
    EXPECT_EQ(parser.feed(c.request), State::Refused);
    EXPECT_EQ(parser.refusal(), c.status);
  }
}

TEST(HttpRequestParser, BytesAfterACompleteRequestRefuseItHoweverTheyArrive) {
  // Both ways a request can end are covered: at the blank line for the GET, and after the one
  // declared body byte for the POST.
  for (const std::string get : {"GET /x HTTP/1.1\r\n\r\n", "POST /x HTTP/1.1\r\nContent-Length: 1\r\n\r\na"}) {
    SCOPED_TRACE(get);
    HttpRequestParser parser;
    ASSERT_EQ(parser.feed(get), State::Complete);
    // An empty piece adds no bytes, so it leaves a complete request complete. The next single byte
    // turns it into a refusal.
    EXPECT_EQ(parser.feed(""), State::Complete);
    EXPECT_EQ(parser.feed("G"), State::Refused);
    EXPECT_EQ(parser.refusal(), 400);
  }
}

TEST(HttpReply, SaysHowLongItIsAndClosesTheConnection) {
  // The length counts the body alone: "An Account" is 10 bytes.
  EXPECT_EQ(server::serialise({200, "An Account"}),
            "HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: 10\r\n"
            "Connection: close\r\n\r\nAn Account");
}

}  // namespace
