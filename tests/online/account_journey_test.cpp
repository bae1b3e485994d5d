// A player's first online session against the real game server, driven by pointer and keys: an account
// made over the account service, a refused and an accepted login, characters created, refused, dressed,
// deleted and chosen, and the characters still there after the server restarts.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "characters/avatar_create.h"
#include "characters/create_button.h"
#include "characters/extras_save.h"
#include "characters/extras_steppers.h"
#include "characters/look_selectors.h"
#include "characters/name_field.h"
#include "characters/rank_button.h"
#include "characters/ranking_delete.h"
#include "characters/ranking_room.h"
#include "characters/save_accesses.h"
#include "characters/slot_panel.h"
#include "online/account_buttons.h"
#include "online/account_fields.h"
#include "online/broad_client.h"
#include "online/online_game.h"
#include "shell/back_action.h"
#include "shell/front_end.h"

namespace {

using online_test::OnlineGame;

constexpr const char* kEmail = "ann@example.com";
constexpr const char* kPassword = "secret12";

// The three slots as the slots screen shows them once the server's list has come: the names, "" for an
// empty slot; nothing while a slot still waits.
std::optional<std::array<std::string, 3>> slotNames(OnlineGame& game) {
  std::array<std::string, 3> names;
  for (int slot = 1; slot <= 3; ++slot) {
    const characters::obj_statsPanel* panel = characters::slotPanel(game.w(), slot);
    if (!panel || game.w().find(panel->busyLabel)) return std::nullopt;
    names[static_cast<std::size_t>(slot - 1)] = panel->filled() ? panel->name_ : "";
  }
  return names;
}

bool slotsShow(OnlineGame& game, const std::array<std::string, 3>& expected) {
  return game.settledIn("room4") &&
         game.waitFor([&] { return game.w().room() == "room4" && slotNames(game) == expected; });
}

void logIn(OnlineGame& game, const std::string& password) {
  ASSERT_TRUE(game.typeInto<online::obj_lname>(kEmail));
  ASSERT_TRUE(game.typeInto<online::obj_lpwd>(password));
  ASSERT_TRUE(game.clickOn<online::obj_loginuser>());
}

// From the slots screen: an empty slot's panel, the name, Create; the editor's answer stays to be read.
void createIn(OnlineGame& game, int slot, const std::string& name) {
  game.click(*characters::slotPanel(game.w(), slot));
  ASSERT_TRUE(game.settledIn("avatar_select"));
  ASSERT_TRUE(game.clickOn<characters::obj_eyeSelection>());
  ASSERT_TRUE(game.typeInto<characters::obj_newName>(name));
  ASSERT_TRUE(game.clickOn<characters::obj_createBtn>());
}

// What an operator's tool would do to the account while the server runs: its highest rank, which opens
// extras, is otherwise earned at the table.
void setHighestRank(const testing_support::ServerProcess& server, int rank) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2((server.folder() / "server.db").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  sqlite3_busy_timeout(db, 5000);
  const std::string sql = "UPDATE accounts SET highest_rank = " + std::to_string(rank);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

void stepGlasses(OnlineGame& game, int times) {
  for (int k = 0; k < times; ++k) ASSERT_TRUE(game.clickOn<characters::obj_glasses>());
}

template <class RankButton>
void openRanking(OnlineGame& game) {
  ASSERT_TRUE(game.clickOn<RankButton>());
  ASSERT_TRUE(game.settledIn("rankingInfo"));
}

TEST(OnlineJourney, AccountLoginCharactersAndARestartedServer) {
  testing_support::ServerProcess server;
  OnlineGame game(server);
  game.walkToAccountChoice();

  ASSERT_TRUE(game.clickOn<online::obj_createView>());
  ASSERT_TRUE(game.settledIn("room_mplayCreate"));
  ASSERT_TRUE(game.typeInto<online::obj_uname>(kEmail));
  ASSERT_TRUE(game.typeInto<online::obj_pwd>(kPassword));
  EXPECT_EQ(game.w().findFirst<online::obj_pwd>()->input_, "********");
  ASSERT_TRUE(game.clickOn<online::obj_createUser>());
  ASSERT_TRUE(game.showsMessage("An Account#has been#created")) << game.message() << server.log();
  EXPECT_TRUE(game.w().findFirst<online::obj_uname>()->input.empty());
  EXPECT_TRUE(game.g().loginName.empty());
  ASSERT_TRUE(game.dismiss());
  setHighestRank(server, 4);

  ASSERT_TRUE(game.clickOn<shell::obj_backBtn>());
  ASSERT_TRUE(game.settledIn("room_createOrLogin"));
  ASSERT_TRUE(game.clickOn<online::obj_loginView>());
  ASSERT_TRUE(game.settledIn("room_loginNormal"));

  // The server's refusal comes with its close; the refusal is what the player reads.
  logIn(game, "wrong123");
  ASSERT_TRUE(game.showsMessage("Incorrect email#or password")) << game.message() << server.log();
  ASSERT_TRUE(game.waitFor([&] { return !game.w().exists<online::oBroadClient>(); }));
  game.h.frames(10);
  EXPECT_EQ(game.message(), "Incorrect email#or password");
  EXPECT_EQ(game.w().room(), "room_loginNormal");
  ASSERT_TRUE(game.dismiss());

  logIn(game, kPassword);
  ASSERT_TRUE(slotsShow(game, {"", "", ""})) << game.message() << server.log();
  EXPECT_EQ(characters::lastLogin(game.w()), kEmail);  // the login screen offers it next time
  EXPECT_EQ(game.g().pauseEvents, 0);

  createIn(game, 1, "ann");
  ASSERT_TRUE(slotsShow(game, {"Ann", "", ""})) << game.message();
  createIn(game, 2, "bob");
  ASSERT_TRUE(slotsShow(game, {"Ann", "Bob", ""})) << game.message();
  // A name is the server's to give: one already taken is refused in the editor, which stays open.
  createIn(game, 3, "ANN");
  ASSERT_TRUE(game.showsMessage("Character name#already taken")) << game.message();
  EXPECT_EQ(game.w().room(), "avatar_select");
  ASSERT_TRUE(game.dismiss());
  EXPECT_EQ(game.g().pauseEvents, 0);
  ASSERT_TRUE(game.typeInto<characters::obj_newName>("cat"));
  ASSERT_TRUE(game.clickOn<characters::obj_createBtn>());
  ASSERT_TRUE(slotsShow(game, {"Ann", "Bob", "Cat"})) << game.message();

  // Rank 4 opens the first glasses; the server keeps them. A game that believes in a higher rank than
  // the server knows is refused the glasses only that rank would open.
  openRanking<characters::obj_rankBtn1>(game);
  ASSERT_TRUE(game.clickOn<characters::obj_unlocks>());
  ASSERT_TRUE(game.settledIn("avatar_unlocks"));
  stepGlasses(game, 1);
  ASSERT_TRUE(game.clickOn<characters::obj_saveBtn>());
  ASSERT_TRUE(game.showsMessage("Changes saved")) << game.message() << server.log();
  ASSERT_TRUE(game.dismiss());
  game.g().maxRankEarned = 8;
  stepGlasses(game, 4);
  EXPECT_EQ(game.w().findFirst<characters::avatarCreate>()->shades, 5);
  ASSERT_TRUE(game.clickOn<characters::obj_saveBtn>());
  ASSERT_TRUE(game.showsMessage("Not unlocked#yet")) << game.message();
  ASSERT_TRUE(game.dismiss());
  game.g().maxRankEarned = 4;
  ASSERT_TRUE(game.clickOn<shell::obj_backBtn>());
  ASSERT_TRUE(game.settledIn("rankingInfo"));
  ASSERT_TRUE(game.clickOn<shell::obj_backBtn>());
  ASSERT_TRUE(slotsShow(game, {"Ann", "Bob", "Cat"})) << game.message();
  EXPECT_EQ(characters::slotPanel(game.w(), 1)->avatarShades_, 1);

  openRanking<characters::obj_rankBtn3>(game);
  ASSERT_TRUE(game.clickOn<characters::obj_trashBtn3>());
  ASSERT_TRUE(game.waitFor([&] { return game.w().exists<shell::oYesBtn>(); }));
  ASSERT_TRUE(game.clickOn<shell::oYesBtn>());
  ASSERT_TRUE(slotsShow(game, {"Ann", "Bob", ""})) << game.message();

  game.click(*characters::slotPanel(game.w(), 2));
  ASSERT_TRUE(game.settledIn("room_mplayLobby"));
  EXPECT_EQ(game.g().userName, "Bob");

  // A new run of the game after the server restarts finds the account and its characters.
  server.restart();
  OnlineGame later(server);
  later.walkToAccountChoice();
  ASSERT_TRUE(later.clickOn<online::obj_loginView>());
  ASSERT_TRUE(later.settledIn("room_loginNormal"));
  logIn(later, kPassword);
  ASSERT_TRUE(slotsShow(later, {"Ann", "Bob", ""})) << later.message() << server.log();
  EXPECT_EQ(characters::slotPanel(later.w(), 1)->avatarShades_, 1);
  EXPECT_EQ(later.g().maxRankEarned, 4);
}

// The server ends an older session of the account when it logs in elsewhere; its notice, not the close
// that follows it, is what the older game shows.
TEST(OnlineJourney, ALoginElsewhereEndsTheEarlierSessionWithTheServersNotice) {
  testing_support::ServerProcess server;
  OnlineGame first(server), second(server);
  first.walkToAccountChoice();
  ASSERT_TRUE(first.clickOn<online::obj_createView>());
  ASSERT_TRUE(first.settledIn("room_mplayCreate"));
  ASSERT_TRUE(first.typeInto<online::obj_uname>(kEmail));
  ASSERT_TRUE(first.typeInto<online::obj_pwd>(kPassword));
  ASSERT_TRUE(first.clickOn<online::obj_createUser>());
  ASSERT_TRUE(first.showsMessage("An Account#has been#created")) << first.message();
  ASSERT_TRUE(first.dismiss());
  ASSERT_TRUE(first.clickOn<shell::obj_backBtn>());
  for (OnlineGame* game : {&first, &second}) {
    if (game == &second) game->walkToAccountChoice();
    ASSERT_TRUE(game->settledIn("room_createOrLogin"));
    ASSERT_TRUE(game->clickOn<online::obj_loginView>());
    ASSERT_TRUE(game->settledIn("room_loginNormal"));
  }

  logIn(first, kPassword);
  ASSERT_TRUE(slotsShow(first, {"", "", ""})) << first.message() << server.log();
  logIn(second, kPassword);
  ASSERT_TRUE(second.waitFor([&] {
    first.h.frames(1);
    return second.w().room() == "room4" && first.message() == "Logged in#elsewhere";
  })) << first.message() << server.log();
  ASSERT_TRUE(first.settledIn("room_loginNormal"));
  ASSERT_TRUE(first.waitFor([&] { return !first.w().exists<online::oBroadClient>(); }));
  first.h.frames(10);
  EXPECT_EQ(first.message(), "Logged in#elsewhere");
  EXPECT_TRUE(second.w().exists<online::oBroadClient>());
}

}  // namespace
