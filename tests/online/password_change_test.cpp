// The password change of the online options: its local checks, and end to end against the real server,
// where the new password logs in and the old one no longer does.

#include <gtest/gtest.h>

#include "characters/slot_panel.h"
#include "online/account_buttons.h"
#include "online/account_fields.h"
#include "online/broad_client.h"
#include "online/online_options.h"
#include "online_game.h"
#include "server_accounts.h"
#include "shell/busy_label.h"

namespace {

using online::passwordChangeRefusal;
using online_test::OnlineGame;

// Tests a password change at two levels. The table calls passwordChangeRefusal directly, with no
// game or server, and compares the message it returns. The fixture then starts a server and a game
// and walks the game to the password fields, where typeChange fills in the form and logsIn asks
// the server, over a separate connection, which password it now accepts. The game's view and the
// server's are thus checked apart.
TEST(PasswordChangeChecks, StopAtTheFirstFailureInTheirOrder) {
  // The stored password is "secret12" in every row, and an empty refusal means that the change may
  // go ahead. The length limits are tested on both sides: 5 characters are refused and 6 pass, 25
  // pass and 26 are refused. "Secret12" shows that case counts.
  const struct {
    std::string current, fresh, retyped, refusal;
  } cases[] = {
      {"", "newpass1", "newpass1", "All fields#are required"},
      {"secret12", "", "newpass1", "All fields#are required"},
      {"secret12", "newpass1", "", "All fields#are required"},
      // The current password is tested before the new one's length.
      {"wrong123", "abc", "abc", "Current password#is not correct"},
      {"Secret12", "newpass1", "newpass1", "Current password#is not correct"},
      {"secret12", "newpass1", "newpass2", "New and confirmed#passwords do#not match"},
      // The same password again, whatever its length.
      {"secret12", "secret12", "secret12", "Current and new#passwords are#the same"},
      {"secret12", "abcde", "abcde", "Password must be#atleast 6#characters long"},
      {"secret12", std::string(26, 'a'), std::string(26, 'a'), "Password must be#a maximum of#25 characters"},
      {"secret12", "abcdef", "abcdef", ""},
      {"secret12", std::string(25, 'a'), std::string(25, 'a'), ""},
  };
  for (const auto& c : cases) {
    // All rows share one EXPECT, so the trace tells which of them failed.
    SCOPED_TRACE(c.current + " / " + c.fresh + " / " + c.retyped);
    EXPECT_EQ(passwordChangeRefusal(c.current, c.fresh, c.retyped, "secret12"), c.refusal);
  }
}

// Brings the game to the open password fields before each test, logged in with the account's one
// character. Every test gets a new server and game, so a password changed in one test does not
// carry over into the next.
class PasswordChange : public ::testing::Test {
 protected:
  static constexpr const char* kEmail = "pat@example.com";

  void SetUp() override {
    // Account and character have to be there before the login: the walk below waits for a filled
    // first slot, which an account without characters would not show.
    ASSERT_TRUE(online_test::createAccount(server, kEmail, "secret12"));
    ASSERT_TRUE(online_test::createCharacter(server, kEmail, "secret12", "Patty", 9));
    game.walkToAccountChoice();
    ASSERT_TRUE(game.clickOn<online::obj_loginView>());
    ASSERT_TRUE(game.settledIn("room_loginNormal"));
    ASSERT_TRUE(game.typeInto<online::obj_lname>(kEmail));
    ASSERT_TRUE(game.typeInto<online::obj_lpwd>("secret12"));
    ASSERT_TRUE(game.clickOn<online::obj_loginuser>());
    ASSERT_TRUE(game.settledIn("room4"));
    characters::obj_statsPanel* first = nullptr;
    ASSERT_TRUE(game.waitFor([&] {
      // Looked up again on each try, as the panel may not be there at first. Once the wait
      // succeeds the pointer is not null and belongs to the panel last seen, so it can be clicked.
      first = characters::slotPanel(game.w(), 1);
      return first && first->filled() && game.g().pauseEvents == 0;
    }));
    game.click(*first);
    ASSERT_TRUE(game.settledIn("room_mplayLobby"));
    ASSERT_TRUE(game.waitFor([&] { return game.g().pauseEvents == 0; }));
    ASSERT_TRUE(game.clickOn<online::oMplayOptions>());
    ASSERT_TRUE(game.settledIn("room_mplayOptions"));
    ASSERT_TRUE(game.clickOn<online::oPwdBtn>());
  }

  // Types the new password into both fields, so a mismatch cannot arise here; the table covers
  // that. It returns after pressing OK without waiting for the answer, which leaves the test free
  // to act in between.
  void typeChange(const std::string& current, const std::string& fresh) {
    ASSERT_TRUE(game.typeInto<online::oCurrentPwdBtn>(current));
    ASSERT_TRUE(game.typeInto<online::oNewPwdBtn>(fresh));
    ASSERT_TRUE(game.typeInto<online::oConfirmPwdBtn>(fresh));
    ASSERT_TRUE(game.clickOn<online::oChangePwdOkBtn>());
  }

  // A login of its own on the game port: whether the server lets this password in.
  bool logsIn(const std::string& password) {
    // Uses a connection of its own, so the game's session and its stored password have no part in
    // the result. No login confirmation means false.
    testing_support::TlsTestClient other(server.gamePort(), server.caFile());
    other.write(protocol::encode(online_test::loginMessage(kEmail, password)));
    return other.next<protocol::StatusLoginOk>().has_value();
  }

  // Must stay above the game, which is built from it. Members are destroyed in reverse order, so
  // the game goes while its server is still running.
  testing_support::ServerProcess server;
  OnlineGame game{server};
};

TEST_F(PasswordChange, TheNewPasswordLogsInAndTheOldOneNoLonger) {
  typeChange("secret12", "fresh345");
  // Switching to the first tab before the answer empties the fields; the change still holds.
  ASSERT_TRUE(game.clickOn<online::oGameBtn>());
  EXPECT_FALSE(game.w().exists<online::oNewPwdBtn>());
  ASSERT_TRUE(game.showsMessage("Password has#been changed"));
  // The game keeps the new password as well. The next change is checked against it, which is why
  // "secret12" is refused below.
  EXPECT_EQ(game.g().pwd, "fresh345");
  EXPECT_FALSE(shell::busyLabelShown(game.w()));
  ASSERT_TRUE(game.dismiss());
  EXPECT_EQ(game.g().pauseEvents, 0);

  // A second change must give the new password as the current one.
  ASSERT_TRUE(game.clickOn<online::oPwdBtn>());
  typeChange("secret12", "other678");
  ASSERT_TRUE(game.showsMessage("Current password#is not correct"));
  // Eight characters were typed in "other678", so eight asterisks must still be shown.
  EXPECT_TRUE(game.w().findFirst<online::oNewPwdBtn>()->input_ == "********") << "a refusal keeps the fields";
  ASSERT_TRUE(game.dismiss());

  // The refused second attempt must have left no trace on the server either: the first change
  // still stands.
  EXPECT_FALSE(logsIn("secret12"));
  EXPECT_TRUE(logsIn("fresh345"));
}

// This test stays on the password tab, unlike the one above, so the fields still exist and can be
// seen to be empty.
TEST_F(PasswordChange, ConfirmedChangeEmptiesTheFields) {
  typeChange("secret12", "fresh345");
  ASSERT_TRUE(game.showsMessage("Password has#been changed"));
  // The three fields have different types, and the casts to their common base let one list hold
  // them. A field that was not found stays null through the cast and is caught by the ASSERT.
  for (const auto* field : {static_cast<const online::AccountField*>(game.w().findFirst<online::oCurrentPwdBtn>()),
                            static_cast<const online::AccountField*>(game.w().findFirst<online::oNewPwdBtn>()),
                            static_cast<const online::AccountField*>(game.w().findFirst<online::oConfirmPwdBtn>())}) {
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->input.empty());
    // This is the text shown, asterisks included. Both strings have to be emptied, or one would
    // outlast the other.
    EXPECT_TRUE(field->input_.empty());
  }
}

}  // namespace
