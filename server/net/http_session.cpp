/*
 * Takes a connection through handshake, request parsing, the host's answer and one written reply,
 * then closes it. The deadline armed in start() runs until close(), so the handling and the reply
 * count against it too. The flags handedOn_, replied_ and closed_ let each of those steps happen
 * once, whichever callback comes first.
 */
#include "server/net/http_session.h"

#include "server/net/game_host.h"

namespace server {

HttpSession::HttpSession(asio::ip::tcp::socket socket, asio::ssl::context& tls, GameHost& host, std::string address,
                         std::chrono::steady_clock::duration deadline)
    : socket_(std::move(socket), tls),
      deadline_(socket_.get_executor()),
      host_(host),
      address_(std::move(address)),
      deadlineAfter_(deadline) {}

void HttpSession::start() {
  deadline_.expires_after(deadlineAfter_);
  deadline_.async_wait([self = shared_from_this()](asio::error_code error) {
    if (!error) self->close();
  });
  socket_.async_handshake(asio::ssl::stream_base::server, [self = shared_from_this()](asio::error_code error) {
    if (error) return self->close();
    self->read();
  });
}

void HttpSession::read() {
  socket_.async_read_some(asio::buffer(readBuffer_), [self = shared_from_this()](asio::error_code error, std::size_t n) {
    // After a reply has begun, its write handler closes the session, so a read that ends meanwhile
    // has nothing to do.
    if (self->closed_ || self->replied_) return;
    if (error) {
      // A client that has sent its whole request may shut its side and still wait for the answer.
      if (!(error == asio::error::eof && self->handedOn_)) self->close();
      // No further read starts after an end of file; the reply or the deadline ends the session.
      return;
    }
    self->received(std::string_view(self->readBuffer_.data(), n));
  });
}

void HttpSession::received(std::string_view bytes) {
  switch (parser_.feed(bytes)) {
    case HttpRequestParser::State::Incomplete:
      read();
      break;
    case HttpRequestParser::State::Refused:
      // This can also follow a request already handed on; the host's later answer is then dropped
      // by reply().
      reply({parser_.refusal(), "Bad request"});
      break;
    case HttpRequestParser::State::Complete:
      if (!handedOn_) {
        handedOn_ = true;
        host_.handleHttp(parser_.request(), address_, withdrawn_,
                         [self = shared_from_this()](HttpReply answer) { self->reply(answer); });
      }
      // Reading on also notices a connection that breaks, and close() then withdraws the request.
      read();
      break;
  }
}

void HttpSession::reply(const HttpReply& reply) {
  if (replied_ || closed_) return;
  replied_ = true;
  *withdrawn_ = true;
  // Kept in a member because the buffer must last until the write completes.
  answer_ = serialise(reply);
  asio::async_write(socket_, asio::buffer(answer_),
                    [self = shared_from_this()](asio::error_code, std::size_t) { self->close(); });
}

void HttpSession::close() {
  if (closed_) return;
  closed_ = true;
  *withdrawn_ = true;
  asio::error_code ignored;
  socket_.next_layer().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
  socket_.next_layer().close(ignored);
  deadline_.cancel();
  host_.httpClosed(address_);
}

}  // namespace server
