#pragma once
// Four game worlds at one online table against a running game server, played as four people play
// them: each logs in (the login screen's values and a new client), chooses its first character on the
// slots screen, and in the lobby the first hosts a public room and the other three join it through the
// panels and the style's play button; at the table each seat is played by pointer (LocalPlayer), and
// the referee replays every table through the rules. After the results each world is back in the
// lobby, ready for the next match.
//
//   OnlineMatch match(worlds, {"127.0.0.1", port, caFile}, style, partners, seed, &log);
//   for (k...) match.logIn(k, email, password);
//   while (played < n && match.playMatch(seconds)) ++played;
//   match.referee().faults()

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "backend/headless/headless.h"
#include "common/types.h"
#include "engine/world.h"
#include "tools/sim/online_referee.h"
#include "tools/sim/table_sim.h"

namespace sim {

struct ServerAddress {
  std::string host;
  int port = 0;
  std::string caFile;
};

class OnlineMatch {
 public:
  OnlineMatch(std::array<engine::World*, 4> worlds, ServerAddress server, common::GameStyle style, bool partners,
              std::uint64_t seed, std::ostream* log);

  // Runs a frame on every world (the pointer players deciding first while seated, the referee watching
  // after) until `done` holds; false when the seconds run out first.
  bool pump(const std::function<bool()>& done, int seconds = 60);

  // Logs world k in and takes it to the lobby with its first character chosen.
  bool logIn(int k, const std::string& email, const std::string& password);
  // From the lobby to the table: all four seated, the match under way.
  bool sitDown();
  // The whole match from the lobby to the results and back to the lobby: sitDown, playToResults (every
  // world on the results screen, within the seconds), leaveResults.
  bool playMatch(int seconds);
  bool playToResults(int seconds);
  bool leaveResults();

  // Stops playing seat k (its player has gone).
  void stopPlaying(int k) { players_[std::size_t(k)].reset(); }
  OnlineReferee& referee() { return *referee_; }
  const std::string& failure() const { return failure_; }

 private:
  bool seat(int k);
  bool everyWorldIn(const char* room) const;
  bool fail(const std::string& why);
  void click(engine::World& world, const engine::Instance& target);
  template <class T>
  bool clickWhenThere(int k);

  std::array<engine::World*, 4> worlds_;
  ServerAddress server_;
  common::GameStyle style_;
  bool partners_;
  std::uint64_t seed_;
  std::ostream* log_;
  std::array<std::unique_ptr<LocalPlayer>, 4> players_;
  std::unique_ptr<OnlineReferee> referee_;
  std::string failure_;
};

// The four accounts dominoes-sim --online plays with.
struct SimAccount {
  std::string email, password;
};
SimAccount simAccount(int k);

// One headless game world with a data folder of its own, which goes with it.
struct HeadlessGame {
  explicit HeadlessGame(const std::string& name);
  ~HeadlessGame();
  headless::Renderer renderer;
  headless::Audio audio;
  headless::Platform platform;
  engine::RoomRegistry rooms;
  engine::World world{renderer, audio, platform, rooms};
  std::filesystem::path data;
};

// Makes the account's first character over the game port when it has none; false when the server
// refused the login or the character.
bool ensureCharacter(const ServerAddress& server, const std::string& email, const std::string& password,
                     const std::string& name);

}  // namespace sim
