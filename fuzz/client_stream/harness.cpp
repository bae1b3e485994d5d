// The game's reading of what the server sends, game ends in every style included (the stream takes
// the style from the waiting-room messages it carries).

#include "stream_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::checkStream<protocol::ServerMessageStream, protocol::ServerMessage>(data, size);
  return 0;
}
