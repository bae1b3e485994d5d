// The game server's reading of what clients send: any bytes, from anyone.

#include "stream_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::checkStream<protocol::ClientMessageStream, protocol::ClientMessage>(data, size);
  return 0;
}
