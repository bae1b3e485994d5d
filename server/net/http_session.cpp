#include "server/net/http_session.h"

#include "server/net/game_host.h"

namespace server {

HttpSession::HttpSession(asio::ip::tcp::socket socket, GameHost& host)
    : socket_(std::move(socket)), deadline_(socket_.get_executor()), host_(host) {}

void HttpSession::start() {
  deadline_.expires_after(kDeadline);
  deadline_.async_wait([self = shared_from_this()](asio::error_code error) {
    if (!error) self->close();
  });
  read();
}

void HttpSession::read() {
  socket_.async_read_some(asio::buffer(readBuffer_), [self = shared_from_this()](asio::error_code error, std::size_t n) {
    if (error) {
      self->close();
      return;
    }
    switch (self->parser_.feed(std::string_view(self->readBuffer_.data(), n))) {
      case HttpRequestParser::State::Incomplete:
        self->read();
        break;
      case HttpRequestParser::State::Refused:
        self->reply({self->parser_.refusal(), "Bad request"});
        break;
      case HttpRequestParser::State::Complete: {
        asio::error_code ignored;
        const std::string address = self->socket_.remote_endpoint(ignored).address().to_string();
        self->host_.handleHttp(self->parser_.request(), address, [self](HttpReply answer) { self->reply(answer); });
        break;
      }
    }
  });
}

void HttpSession::reply(const HttpReply& reply) {
  answer_ = serialise(reply);
  asio::async_write(socket_, asio::buffer(answer_),
                    [self = shared_from_this()](asio::error_code, std::size_t) { self->close(); });
}

void HttpSession::close() {
  asio::error_code ignored;
  socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
  socket_.close(ignored);
  deadline_.cancel();
}

}  // namespace server
