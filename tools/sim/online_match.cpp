/*
 * Drives four game worlds in one thread through login, lobby, table and results. Waiting is done
 * through pump, which runs all the worlds frame by frame until a condition holds, and menu choices
 * are made through click, which presses the pointer on an instance. logIn comes once per world;
 * after that playMatch can be repeated, as it starts and ends in the lobby. sitDown makes the
 * players and the referee for each match, and pump then calls them around every frame. The first
 * failure is kept in failure_ and tells the caller to stop.
 */
#include "tools/sim/online_match.h"

#include <unistd.h>

#include <chrono>
#include <thread>

#include "characters/slot_panel.h"
#include "engine/room.h"
#include "game/rooms.h"
#include "online/broad_client.h"
#include "online/choice_panels.h"
#include "online/lobby.h"
#include "shell/style_select.h"
#include "shell/transition.h"
#include "tools/bot/bot_client.h"

namespace sim {
namespace {

constexpr int kMenuFadeFrames = 40;
// The host is also the first that sitDown seats, so its public room is there before the others ask
// to join.
constexpr int kHostSeat = 0;

// The room's name alone is not enough for a click: a room change may be pending or a transition
// still running.
bool in(engine::World& world, const char* room) {
  return world.room() == room && !world.roomChangePending() && !shell::transitionRunning(world);
}

}  // namespace

OnlineMatch::OnlineMatch(std::array<engine::World*, 4> worlds, ServerAddress server, common::GameStyle style, bool partners,
                         std::uint64_t seed, std::ostream* log)
    : worlds_(worlds), server_(std::move(server)), style_(style), partners_(partners), seed_(seed), log_(log) {}

// Keeps the first reason, since later failures tend to follow from it, and returns false so that
// callers can write return fail(...). Nothing clears it.
bool OnlineMatch::fail(const std::string& why) {
  if (failure_.empty()) failure_ = why;
  return false;
}

// Tests done before each frame, so a condition that already holds costs no frame. All four worlds
// run whichever one is waited for, so that the other clients keep working too.
bool OnlineMatch::pump(const std::function<bool()>& done, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    for (std::size_t k = 0; k < worlds_.size(); ++k) {
      if (players_[k]) players_[k]->beforeFrame();
      worlds_[k]->runFrame();
    }
    // Comes after all four worlds have run, so the referee sees every table at the same frame.
    if (referee_) referee_->afterFrame();
    // A breath for the server, which shares the machine.
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  return true;
}

// Presses at the middle of the target's box: edges at 100 and 140 give 120, which framePointOf
// turns from room into frame coordinates. Press and release each get a frame, so the world sees
// both. Only this world advances. The target is read before the first frame, so the click may
// destroy it.
void OnlineMatch::click(engine::World& world, const engine::Instance& target) {
  const engine::Box box = target.boundingBox();
  const engine::FramePoint at = engine::framePointOf(world.roomSetup(), (box.left + box.right) / 2, (box.top + box.bottom) / 2);
  world.input.setPointer(at.x, at.y);
  world.input.leftDown();
  world.runFrame();
  world.input.leftUp();
  world.runFrame();
}

template <class T>
bool OnlineMatch::clickWhenThere(int k) {
  engine::World& w = *worlds_[std::size_t(k)];
  if (!pump([&] { return w.exists<T>(); })) return false;
  // No frame runs between pump's last test and this line, so the instance just found is still
  // there.
  click(w, *w.findFirst<T>());
  return true;
}

bool OnlineMatch::logIn(int k, const std::string& email, const std::string& password) {
  engine::World& w = *worlds_[std::size_t(k)];
  common::GlobalState& g = w.globals;
  // The login values are in place before the client is created, so it finds them from its start.
  g.gameType = int(common::GameType::Online);
  g.servCond = online::kServCondPasswordLogin;
  g.loginName = email;
  g.pwd = password;
  w.instance_create<online::oBroadClient>(0, 0, server_.host, server_.port, server_.caFile);
  if (!pump([&] { return w.room() == "room4"; })) return fail(email + " was not let in");
  characters::obj_statsPanel* first = nullptr;
  if (!pump([&] {
        // Looked up again on every try; the click below uses the pointer from the last one, with
        // no frame in between.
        first = characters::slotPanel(w, 1);
        return first && first->filled() && g.pauseEvents == 0 && !shell::transitionRunning(w);
      }))
    return fail(email + " has no character to choose");
  click(w, *first);
  if (!pump([&] { return in(w, "room_mplayLobby") && g.pauseEvents == 0; })) return fail(email + " did not reach the lobby");
  int frames = 0;
  // done is called once before each frame, so this condition counts frames: it first holds on call
  // 41, after 40 frames.
  return pump([&] { return ++frames > kMenuFadeFrames; });
}

// Takes one world from the lobby through the panels to a room. The next world is not started until
// this one is waiting or already at the table.
bool OnlineMatch::seat(int k) {
  engine::World& w = *worlds_[std::size_t(k)];
  if (!pump([&] { return in(w, "room_mplayLobby") && w.exists<online::oHostBtn>() && w.globals.pauseEvents == 0; }))
    return fail("world " + std::to_string(k + 1) + " is not in the lobby");
  if (k == kHostSeat) {
    click(w, *w.findFirst<online::oHostBtn>());
    if (!clickWhenThere<online::oPublicGameBtn>(k)) return fail("no room-type panel");
  } else {
    click(w, *w.findFirst<online::oJoinBtn>());
  }
  // The referee's constructor makes the same exception for QuickGame; the two must agree, or the
  // games would be judged by the wrong sides.
  const bool partnered = partners_ && style_ != common::GameStyle::QuickGame;
  if (!(partnered ? clickWhenThere<online::oPartnerBtn>(k) : clickWhenThere<online::oCutThroatBtn>(k)))
    return fail("no partner-type panel");
  if (!pump([&] { return in(w, "gameStyleSelect") && w.exists<shell::obj_gameStyleParent>(); })) return fail("no style screen");
  int frames = 0;
  pump([&] { return ++frames > kMenuFadeFrames; });
  // Finds the tab of the match's style; the search stops at the last tab if none has it.
  std::size_t index = 0;
  while (index + 1 < shell::styleTabs().size() && shell::styleTabs()[index].style != style_) ++index;
  w.forEach<shell::obj_gsParent>([&](shell::obj_gsParent& tab) {
    if (tab.index == int(index)) click(w, tab);
  });
  if (!clickWhenThere<shell::obj_gameStyleParent>(k)) return fail("no play button");
  if (!pump([&] { return w.room() == "room_mPlayWait" || w.room() == "room0"; }))
    return fail("world " + std::to_string(k + 1) + " found no room");
  return true;
}

bool OnlineMatch::sitDown() {
  for (int k = 0; k < 4; ++k)
    if (!seat(k)) return false;
  if (!pump([&] { return everyWorldIn("room0"); })) return fail("the match did not start");
  // Seeds are spaced by four, so matches with neighbouring seeds share none: seed 7 gives the
  // players 28 to 31 and seed 8 gives 32 to 35.
  for (std::size_t k = 0; k < worlds_.size(); ++k)
    players_[k] = std::make_unique<LocalPlayer>(*worlds_[k], seed_ * 4 + k, style_);
  std::array<engine::World*, 4> worlds = worlds_;
  referee_ = std::make_unique<OnlineReferee>(worlds, style_, partners_, log_);
  return true;
}

bool OnlineMatch::everyWorldIn(const char* room) const {
  for (engine::World* w : worlds_)
    if (w->room() != room) return false;
  return true;
}

// Needs the referee from sitDown. A fault ends the wait at once, and the second test also catches
// one found in the frame that reached the results.
bool OnlineMatch::playToResults(int seconds) {
  if (!pump([&] { return everyWorldIn("game_results") || !referee_->faults().empty(); }, seconds))
    return fail("the match did not end");
  if (!referee_->faults().empty()) return fail("a table broke the rules");
  return true;
}

bool OnlineMatch::leaveResults() {
  // The pointer players press the results' continue button, which leads back to the lobby.
  if (!pump([&] { return everyWorldIn("room_mplayLobby"); })) return fail("the results did not lead back to the lobby");
  // Only now, as the players had to press the button. In the lobby the pointer belongs to click
  // again.
  for (auto& player : players_) player.reset();
  return true;
}

bool OnlineMatch::playMatch(int seconds) { return sitDown() && playToResults(seconds) && leaveResults(); }

// Counts from one for a zero-based k, and gives the same accounts in every run, so those made once
// can be used again.
SimAccount simAccount(int k) { return {"sim" + std::to_string(k + 1) + "@sim.example", "simpass" + std::to_string(k + 1)}; }

HeadlessGame::HeadlessGame(const std::string& name)
    : data(std::filesystem::temp_directory_path() / ("dominoes-sim-" + std::to_string(::getpid()) + "-" + name)) {
  game::registerRooms(rooms);
  std::filesystem::create_directories(data);
  world.files.setRoot(data);
}

// The body runs before the members are destroyed, and a folder that cannot be removed raises no
// exception.
HeadlessGame::~HeadlessGame() {
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
}

// Runs a short exchange on one connection: login, then the request for the slots, then a new
// character if there are none. ok turns true on a filled slot list or a stored character; any
// other message closes the connection and leaves it false. The handlers refer to locals of this
// function, which is sound because they run inside run_for below.
bool ensureCharacter(const ServerAddress& server, const std::string& email, const std::string& password,
                     const std::string& name) {
  asio::io_context io;
  asio::ssl::context tls = bot::clientTls(server.caFile);
  auto client = std::make_shared<bot::BotClient>(io, tls, asio::ip::tcp::endpoint(asio::ip::make_address(server.host), server.port));
  bool ok = false;
  client->onMessage([&](const protocol::ServerMessage& message) {
    if (std::holds_alternative<protocol::StatusLoginOk>(message)) {
      client->send(protocol::MsgCharsRequest{});
    } else if (const auto* slots = std::get_if<protocol::StatusCharSlots>(&message)) {
      if (!slots->slots.empty()) {
        ok = true;
        client->close();
      } else {
        client->send(protocol::MsgCreateChar{"slot1", name, 1});
      }
    } else if (std::holds_alternative<protocol::StatusCharStored>(message)) {
      ok = true;
      client->close();
    } else {
      client->close();
    }
  });
  client->connect([&](asio::error_code error) {
    if (!error) client->send(bot::loginMessage({email, password}));
  });
  // Returns early once the connection is closed and no work is left; a server that stays silent
  // costs 60 seconds and gives false.
  io.run_for(std::chrono::seconds(60));
  return ok;
}

}  // namespace sim
