/*
 * Sends one account request over TLS and hands the reply's body to a callback. The steps run as a
 * chain of handlers: connect, handshake, write, then reads until the stream ends. A failure at any
 * step goes to the same finish(), so the callback hears of it as an empty body when nothing was
 * received.
 */
#include "tools/bot/account_request.h"

#include <memory>

#include "engine/encoding.h"

namespace bot {
namespace {

// Everything the pending operations point into lives here. Each handler holds the shared pointer,
// which keeps the socket and buffers alive until the last one has run.
struct Exchange {
  Exchange(asio::io_context& io, asio::ssl::context& tls) : socket(io, tls) {}
  asio::ssl::stream<asio::ip::tcp::socket> socket;
  std::string request;
  std::string reply;
  std::array<char, 1024> buffer{};
  std::function<void(const std::string&)> answered;

  void finish() {
    // The body starts after the blank line that closes the headers, and the 4 skips its two line
    // breaks. The status line is not looked at.
    const std::size_t bodyStart = reply.find("\r\n\r\n");
    answered(bodyStart == std::string::npos ? std::string() : reply.substr(bodyStart + 4));
  }
};

void readAll(const std::shared_ptr<Exchange>& exchange) {
  exchange->socket.async_read_some(asio::buffer(exchange->buffer), [exchange](asio::error_code error, std::size_t n) {
    // Appended before the error is examined, so bytes that come with it are kept.
    exchange->reply.append(exchange->buffer.data(), n);
    if (error) {
      exchange->finish();
      return;
    }
    readAll(exchange);
  });
}

}  // namespace

std::string createAccountForm(const Credentials& account, const std::string& serviceCode) {
  // Base64 can contain +, / and =, which have meanings of their own in a form, so the encoded
  // password is escaped as well.
  return "username=" + engine::urlEncode(account.email) + "&pwd=" + engine::urlEncode(engine::base64Encode(account.password)) +
         "&cond=" + engine::urlEncode(serviceCode);
}

void createAccount(asio::io_context& io, asio::ssl::context& tls, const asio::ip::tcp::endpoint& service, std::optional<asio::ip::address> source,
                   const Credentials& account, const std::string& serviceCode,
                   std::function<void(const std::string& body)> answered) {
  auto exchange = std::make_shared<Exchange>(io, tls);
  exchange->socket.set_verify_mode(asio::ssl::verify_peer);
  exchange->socket.set_verify_callback(asio::ssl::host_name_verification(service.address().to_string()));
  exchange->answered = std::move(answered);
  const std::string form = createAccountForm(account, serviceCode);
  exchange->request = "POST /createAccount.php HTTP/1.1\r\nHost: localhost\r\n"
                      "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                      std::to_string(form.size()) + "\r\n\r\n" + form;
  asio::error_code error;
  auto& tcp = exchange->socket.next_layer();
  tcp.open(service.protocol(), error);
  // Port 0 lets the system pick a free port on the source address.
  if (!error && source) tcp.bind({*source, 0}, error);
  if (error) {
    // Posted rather than called, so the callback does not run inside createAccount, whichever way
    // it fails.
    asio::post(io, [exchange] { exchange->finish(); });
    return;
  }
  tcp.async_connect(service, [exchange](asio::error_code error) {
    if (error) {
      exchange->finish();
      return;
    }
    exchange->socket.async_handshake(asio::ssl::stream_base::client, [exchange](asio::error_code error) {
      if (error) {
        exchange->finish();
        return;
      }
      asio::async_write(exchange->socket, asio::buffer(exchange->request), [exchange](asio::error_code error, std::size_t) {
        if (error) {
          exchange->finish();
          return;
        }
        readAll(exchange);
      });
    });
  });
}

}  // namespace bot
