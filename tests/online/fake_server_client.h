#pragma once
// One game World whose game-server client is connected to a fake server that sends what a test gives
// it and records what the client sends: for the answers a real server would not send on demand.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "online/broad_client.h"
#include "protocol/server_messages.h"
#include "support/harness.h"
#include "support/loopback_server.h"

namespace online_test {

class FakeServerClient : public ::testing::Test {
 protected:
  testing_support::Harness h;
  testing_support::LoopbackServer server;
  online::oBroadClient* c = nullptr;

  void SetUp() override {
    h.start("SplashRoom");
    ASSERT_TRUE(h.until([&] { return h.world->room() == "MainScreen"; }));
    h.g().gameType = static_cast<int>(common::GameType::Online);
    h.g().userName = "Marcus";
    c = &h.world->instance_create<online::oBroadClient>(0, 0, "127.0.0.1", server.port(), server.caFile());
    ASSERT_TRUE(pump([&] { return server.accepted(); }));
  }

  // Frames with a breath between them for the fake server's thread, until `done` holds; false when it
  // did not within half a minute.
  template <class F>
  bool pump(F&& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      h.frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  void serve(const protocol::ServerMessage& message) { server.send(protocol::encode(message)); }
};

}  // namespace online_test
