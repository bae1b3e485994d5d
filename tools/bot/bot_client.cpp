/*
 * Runs one TLS connection as a chain of asynchronous handlers. connect() opens the socket, shakes
 * hands and starts the read loop; sends go through a queue that one write at a time drains.
 * Failures after the handshake and close() meet in end(), which shuts the socket and reports the
 * reason. The handlers hold shared_from_this(), so a client must be owned by a shared_ptr before
 * connect() is called.
 */
#include "tools/bot/bot_client.h"

#include "engine/encoding.h"

namespace bot {

protocol::MsgLogin loginMessage(const Credentials& credentials, const std::string& version) {
  // The password goes through Base64 first and MD5 second; the digest is of the Base64 text, not
  // of the password.
  return {engine::base64Encode(credentials.email), engine::md5Hex(engine::base64Encode(credentials.password)), version};
}

asio::ssl::context clientTls(const std::string& caFile) {
  asio::ssl::context tls(asio::ssl::context::tls_client);
  tls.load_verify_file(caFile);
  tls.set_verify_mode(asio::ssl::verify_peer);
  return tls;
}

asio::ip::address loopbackSource(std::size_t n) {
  const std::size_t host = n + 1;  // never 127.1.0.0
  return asio::ip::address_v4(static_cast<asio::ip::address_v4::uint_type>((127u << 24) | (1u << 16) | (host & 0xffff)));
}

BotClient::BotClient(asio::io_context& io, asio::ssl::context& tls, asio::ip::tcp::endpoint server,
                     std::optional<asio::ip::address> source)
    : socket_(io, tls), server_(std::move(server)), source_(std::move(source)) {
  socket_.set_verify_mode(asio::ssl::verify_peer);
  socket_.set_verify_callback(asio::ssl::host_name_verification(server_.address().to_string()));
}

void BotClient::connect(std::function<void(asio::error_code)> connected) {
  auto& tcp = socket_.next_layer();
  asio::error_code error;
  tcp.open(server_.protocol(), error);
  if (!error && source_) tcp.bind({*source_, 0}, error);
  if (error) {
    asio::post(socket_.get_executor(), [connected, error] { connected(error); });
    return;
  }
  tcp.async_connect(server_, [self = shared_from_this(), connected](asio::error_code error) {
    if (error) {
      connected(error);
      return;
    }
    asio::error_code ignored;
    // Small messages go out at once instead of waiting to be joined with later ones. Failing to
    // set this does not stop the connection.
    self->socket_.next_layer().set_option(asio::ip::tcp::no_delay(true), ignored);
    self->socket_.async_handshake(asio::ssl::stream_base::client, [self, connected](asio::error_code error) {
      if (!error) {
        // Set before `connected` is called, so that the callback can send straight away; send()
        // drops messages while this is false.
        self->open_ = true;
        self->read();
      }
      connected(error);
    });
  });
}

void BotClient::send(const protocol::ClientMessage& message) { sendBytes(protocol::encode(message)); }

void BotClient::sendBytes(protocol::Bytes bytes) {
  if (!open_) return;
  writes_.push_back(std::move(bytes));
  // A write under way picks up the new entry when it completes. Starting a second one here would
  // mix the bytes of two messages on the stream.
  if (!writing_) writeNext();
}

void BotClient::writeNext() {
  if (writes_.empty() || !open_) {
    writing_ = false;
    return;
  }
  writing_ = true;
  // Shared with the handler, because the buffer has to outlive this call until the write is done.
  auto bytes = std::make_shared<protocol::Bytes>(std::move(writes_.front()));
  writes_.erase(writes_.begin());
  asio::async_write(socket_, asio::buffer(*bytes), [self = shared_from_this(), bytes](asio::error_code error, std::size_t n) {
    self->bytesSent_ += n;
    if (error) {
      self->end(error.message());
      return;
    }
    self->writeNext();
  });
}

void BotClient::read() {
  socket_.async_read_some(asio::buffer(buffer_), [self = shared_from_this()](asio::error_code error, std::size_t n) {
    // close() may have run while this read was pending; nothing more is delivered then.
    if (!self->open_) return;
    if (error) {
      // Telling the stream that no more bytes will come lets it give out what it still holds
      // before the end is reported.
      self->stream_.endOfStream();
      while (auto message = self->stream_.next())
        if (self->onMessage_) self->onMessage_(*message);
      // A peer that drops TCP without the TLS closing message shows up as stream_truncated, which
      // counts as an ordinary close.
      const bool closed = error == asio::error::eof || error == asio::ssl::error::stream_truncated;
      self->end(closed ? "closed by the server" : error.message());
      return;
    }
    self->stream_.feed(std::span(self->buffer_.data(), n));
    while (auto message = self->stream_.next()) {
      if (self->onMessage_) self->onMessage_(*message);
      // The message handler may have called close(), so the loop checks after each message.
      if (!self->open_) return;
    }
    if (const auto parseError = self->stream_.error()) {
      self->end(std::string("unreadable message: ") + protocol::describe(*parseError));
      return;
    }
    self->read();
  });
}

void BotClient::close() { end(""); }

void BotClient::end(const std::string& why) {
  // Makes a second call harmless: the first reason is the one reported.
  if (!open_) return;
  open_ = false;
  asio::error_code ignored;
  socket_.next_layer().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
  socket_.next_layer().close(ignored);
  if (onEnd_) {
    // Moved out before the call, so that it runs once and whatever it captured is released
    // afterwards, even if that is this client.
    const EndHandler handler = std::move(onEnd_);
    onEnd_ = nullptr;
    handler(why);
  }
}

}  // namespace bot
