// Four games in one process, as four seats of one table will be: each has its own world, data folder,
// client and account, and none of them sees what belongs to another.

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "characters/create_button.h"
#include "characters/name_field.h"
#include "characters/slot_panel.h"
#include "online/account_buttons.h"
#include "online/account_fields.h"
#include "online/broad_client.h"
#include "online/online_game.h"
#include "shell/back_action.h"

namespace {

using online_test::OnlineGame;

// Runs four games side by side against one server and checks that each ends up with its own login
// and character. Each stage is done in two passes: one loop brings every game to the point of
// asking, and a later one collects the answers, so that several requests are open together. The
// lambda allSettled drives all the Worlds while it waits, and slotOneShows decides when a game is
// done.
constexpr int kGames = 4;

std::string emailOf(int k) { return "player" + std::to_string(k) + "@example.com"; }

// An empty name asks for an empty slot, any other for a slot filled with that name. The busy label
// has to be gone in both cases: a slot still waiting for the server looks empty too, and would
// pass too early.
bool slotOneShows(OnlineGame& game, const std::string& name) {
  const characters::obj_statsPanel* panel = characters::slotPanel(game.w(), 1);
  return game.w().room() == "room4" && panel && !game.w().find(panel->busyLabel) &&
         (name.empty() ? !panel->filled() : panel->filled() && panel->name_ == name);
}

TEST(SeveralGames, FourWorldsLogInTogetherAndEachKeepsItsOwnCharacters) {
  // Declared before the games so that it is destroyed after them.
  testing_support::ServerProcess server;
  std::array<std::unique_ptr<OnlineGame>, kGames> games;
  for (int k = 0; k < kGames; ++k) {
    games[k] = std::make_unique<OnlineGame>(server);
    OnlineGame& game = *games[k];
    game.walkToAccountChoice();
    ASSERT_TRUE(game.clickOn<online::obj_createView>());
    ASSERT_TRUE(game.settledIn("room_mplayCreate"));
    ASSERT_TRUE(game.typeInto<online::obj_uname>(emailOf(k)));
    ASSERT_TRUE(game.typeInto<online::obj_pwd>("secret12"));
    ASSERT_TRUE(game.clickOn<online::obj_createUser>());
  }
  for (auto& game : games) {
    ASSERT_TRUE(game->showsMessage("An Account#has been#created")) << game->message();
    ASSERT_TRUE(game->dismiss());
  }

  // The four logins go out in the same frames and are answered side by side.
  for (int k = 0; k < kGames; ++k) {
    OnlineGame& game = *games[k];
    ASSERT_TRUE(game.clickOn<shell::obj_backBtn>());
    ASSERT_TRUE(game.settledIn("room_createOrLogin"));
    ASSERT_TRUE(game.clickOn<online::obj_loginView>());
    ASSERT_TRUE(game.settledIn("room_loginNormal"));
    ASSERT_TRUE(game.typeInto<online::obj_lname>(emailOf(k)));
    ASSERT_TRUE(game.typeInto<online::obj_lpwd>("secret12"));
  }
  // Pressed in a loop of its own, after all four forms are filled in, so that no login waits for
  // another game's typing.
  for (auto& game : games) ASSERT_TRUE(game->clickOn<online::obj_loginuser>());
  const auto allSettled = [&](auto&& done) {
    return games[0]->waitFor([&] {
      bool all = true;
      // Starts at 1, because game 0 gets its frames from its own waitFor. The frames have a loop
      // apart from the check, which stops asking at the first game that is not done; the others
      // must still move on.
      for (int k = 1; k < kGames; ++k) games[k]->h.frames(1);
      for (int k = 0; k < kGames; ++k) all = all && done(*games[k], k);
      return all;
    });
  };
  // The accounts are new, so the right answer for each is an empty first slot.
  ASSERT_TRUE(allSettled([](OnlineGame& game, int) { return slotOneShows(game, ""); }))
      << server.log();
  // Each game holds its own address. State shared between the Worlds would show the last one typed
  // in all four.
  for (int k = 0; k < kGames; ++k) EXPECT_EQ(games[k]->g().loginName, emailOf(k));

  const std::array<std::string, kGames> names{"Ann", "Bob", "Cat", "Dan"};
  for (int k = 0; k < kGames; ++k) {
    OnlineGame& game = *games[k];
    ASSERT_TRUE(game.settledIn("room4"));
    // Pressing an empty slot leads to the creation screen, where a filled one would choose its
    // character.
    game.click(*characters::slotPanel(game.w(), 1));
    ASSERT_TRUE(game.settledIn("avatar_select"));
    ASSERT_TRUE(game.typeInto<characters::obj_newName>(names[k]));
    ASSERT_TRUE(game.clickOn<characters::obj_createBtn>());
  }
  // Game 1 must show "Bob" and no other name, so a character that reached the wrong World fails
  // here.
  ASSERT_TRUE(allSettled([&](OnlineGame& game, int k) { return slotOneShows(game, names[k]); })) << server.log();
}

}  // namespace
