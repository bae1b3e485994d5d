/*
 * Opens questions and messages in various rooms, clicks their buttons and checks what closes, what
 * acts and whether pauseEvents ends up locked. A busy label, the room, the condition passed in and
 * a stats card hook can all affect that lock, so the fixture puts a label into room4 and
 * gameStyleSelect and the magnified view into room0. Clicks go through clickAndWait where the
 * effect is needed, because a button acts only some frames after its release. The fixture has no
 * teardown, so a test that sets a hook must reset it itself.
 */
#include <gtest/gtest.h>

#include "shell/busy_label.h"
#include "shell/dialogs.h"
#include "shell/extensions.h"
#include "shell/lost_connection.h"
#include "shell/magnified_view.h"
#include "shell/transition.h"
#include "shell_world.h"

namespace {

using shell::GameRoomCondition;
using shell::oConfirmActionPanel;
using shell::oMsgActionPanel;
using shell_testing::ShellWorld;

// Releases on a dialog button act two frames later.
void clickAndWait(ShellWorld& s, const engine::Instance& button) {
  // The position is read before the click and the button is not touched afterwards, since acting
  // on it may destroy it.
  s.h.click(button.x, button.y);
  s.h.frames(2);
}

struct BusyRoom {
  // Both rooms use this same builder, so the label's differing visibility at the start comes from
  // the room it wakes up in.
  static void build(engine::RoomBuilder& b) { b.place<shell::obj_loadLbl>(500, 500); }
};

class Dialogs : public ::testing::Test {
 protected:
  ShellWorld s;
  void SetUp() override {
    s.h.rooms.add("room4", BusyRoom::build);  // the label starts visible here
    s.h.rooms.add("gameStyleSelect", BusyRoom::build);  // and hidden here
    s.h.rooms.add("room0", [](engine::RoomBuilder& b) { shell::addMagnifiedView(b.setup()); });
  }
};

TEST_F(Dialogs, OpeningLocksInputAndClosingRestoresTheLockByTheFirstRuleThatApplies) {
  struct Case {
    const char* room;
    bool labelShown;
    GameRoomCondition cond;
    int lockAfterOk;
  };
  // The order of the rules shows in rows two and three: both pass KeepPaused, yet the hidden label
  // in gameStyleSelect unlocks, while room0, which has no label, stays locked.
  const Case cases[] = {
      {"room4", true, GameRoomCondition::PanelDefault, 1},      // a busy label that shows relocks
      {"gameStyleSelect", false, GameRoomCondition::KeepPaused, 0},  // a hidden one unlocks
      {"room0", false, GameRoomCondition::KeepPaused, 1},       // the table keeps a lock it had
      {"room0", false, GameRoomCondition::PanelDefault, 0},
      {"room_rules", false, GameRoomCondition::KeepPaused, 0},  // elsewhere always unlocks
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    s.startIn(c.room);
    // Only room4 and gameStyleSelect hold a label; in the other rooms labelShown is not looked at.
    if (auto* label = s.w().findFirst<shell::obj_loadLbl>()) {
      ASSERT_EQ(label->visible, c.labelShown);
    }
    auto& message = shell::openMessage(s.w(), "Lost connection#to server", c.cond);
    EXPECT_EQ(s.g().pauseEvents, 1);
    clickAndWait(s, *s.w().findFirst<shell::oOkBtn>());
    EXPECT_FALSE(s.w().exists<oMsgActionPanel>());
    EXPECT_FALSE(s.w().exists<shell::obj_ConfirmParent>());
    EXPECT_EQ(s.g().pauseEvents, c.lockAfterOk);
    (void)message;
  }
}

TEST_F(Dialogs, NoUnlocksFirstSoAVisibleBusyLabelRelocks) {
  s.startIn("room4");
  shell::openQuestion(s.w(), "Delete?");
  clickAndWait(s, *s.w().findFirst<shell::oNoBtn>());
  EXPECT_FALSE(shell::questionOpen(s.w()));
  EXPECT_EQ(s.g().pauseEvents, 1);
  // Hiding the label and giving the same answer again leaves input unlocked, which shows that the
  // label alone caused the relock.
  shell::hideBusyLabel(s.w());
  shell::openQuestion(s.w(), "Delete?");
  clickAndWait(s, *s.w().findFirst<shell::oNoBtn>());
  EXPECT_EQ(s.g().pauseEvents, 0);
}

TEST_F(Dialogs, ReplacingAnOpenDialogKeepsTheNewButtons) {
  s.startIn("room_rules");
  shell::openQuestion(s.w(), "First?");
  auto& message = shell::openMessage(s.w(), "Second");
  // One frame lets the removal of the first dialog finish. It must take its own Yes and No along,
  // but neither the new OK button nor the lock that the second dialog now relies on.
  s.h.frames(1);
  EXPECT_EQ(s.w().count<shell::obj_ActionParent>(), 1);
  EXPECT_FALSE(s.w().exists<shell::oYesBtn>());
  EXPECT_FALSE(s.w().exists<shell::oNoBtn>());
  ASSERT_EQ(s.w().count<shell::oOkBtn>(), 1);
  EXPECT_EQ(message.caption, "Second");
  EXPECT_EQ(s.g().pauseEvents, 1);
  clickAndWait(s, *s.w().findFirst<shell::oOkBtn>());
  EXPECT_FALSE(s.w().exists<shell::obj_ActionParent>());
  EXPECT_EQ(s.g().pauseEvents, 0);
}

TEST_F(Dialogs, YesActsByTheRoomAndARoomWithoutARowKeepsTheQuestionOpen) {
  s.startIn("room_rules");
  shell::openQuestion(s.w(), "Really?");
  clickAndWait(s, *s.w().findFirst<shell::oYesBtn>());
  // room_rules has no action for Yes, so the click changes nothing: the question stays and input
  // stays locked.
  EXPECT_TRUE(shell::questionOpen(s.w()));
  EXPECT_EQ(s.g().pauseEvents, 1);

  s.goTo("LandingRoom");
  shell::openQuestion(s.w(), "Exit Game?");
  clickAndWait(s, *s.w().findFirst<shell::oYesBtn>());
  EXPECT_TRUE(s.w().ended());
}

TEST_F(Dialogs, YesOnAnInvitationHandsTheQuestionsFieldsOnAndCloses) {
  shell::ConfirmCondition seen{};
  std::string who, roomId;
  shell::extensions().invite = [&](engine::World&, shell::ConfirmCondition c, const std::string& input,
                                   const std::string& room) {
    seen = c, who = input, roomId = room;
  };
  s.startIn("room_rules");
  auto& q = shell::openQuestion(s.w(), "Join Ana?", shell::ConfirmCondition::AcceptGameInvite);
  // openQuestion takes only the caption and the condition. The other fields are filled in
  // afterwards and must be set before Yes is clicked, which is when they are handed to the hook.
  q.input = "Ana";
  q.roomID = "r17";
  clickAndWait(s, *s.w().findFirst<shell::oYesBtn>());
  // The hook captures locals by reference and would outlive them, so it is removed before the test
  // ends.
  shell::extensions().invite = nullptr;
  EXPECT_EQ(seen, shell::ConfirmCondition::AcceptGameInvite);
  EXPECT_EQ(who, "Ana");
  EXPECT_EQ(roomId, "r17");
  EXPECT_FALSE(shell::questionOpen(s.w()));
}

TEST_F(Dialogs, TheButtonsTakeNoSecondReleaseOnceDisarmedElsewhere) {
  s.startIn("room_rules");
  shell::openQuestion(s.w(), "Really?");
  // Keeping a reference is fine here because the question, and with it the button, is expected to
  // stay open to the end.
  const auto& no = *s.w().findFirst<shell::oNoBtn>();
  s.h.press(no.x, no.y);
  // Image 1 is the pressed look. It must fall back to 0 after the release elsewhere, or the button
  // would still seem armed.
  EXPECT_EQ(static_cast<int>(no.image_index), 1);
  s.h.release(10, 10);  // released away from it: disarmed, nothing happens
  s.h.frames(3);
  EXPECT_TRUE(shell::questionOpen(s.w()));
  EXPECT_EQ(static_cast<int>(no.image_index), 0);
}

TEST_F(Dialogs, TheCaptionIsDrawnInCapitalsOverADimVeil) {
  s.startIn("room_rules");
  shell::openQuestion(s.w(), "Exit current match?");
  s.h.frames(1);
  // The caption was passed in mixed case, so the capitals come from the drawing.
  EXPECT_TRUE(s.h.renderer.wrote("EXIT CURRENT MATCH?"));
  EXPECT_GE(s.h.renderer.rects, 1);
  EXPECT_TRUE(s.h.renderer.drew("spr_dialogPanel"));
}

TEST_F(Dialogs, OpeningSwitchesTheMagnifiedViewOff) {
  s.startIn("room0");
  // Toggled by a direct call, so the test does not depend on double click timing.
  shell::toggleMagnifiedView(s.w());
  ASSERT_TRUE(shell::magnifiedViewOn(s.w()));
  shell::openMessage(s.w(), "Hello");
  EXPECT_FALSE(shell::magnifiedViewOn(s.w()));
  EXPECT_TRUE(s.w().roomSetup().views[0].visible);
}

// A failure that reports itself and leaves the room in the same step.
struct LostConnection : engine::Instance {
  void step() override {
    // This both opens the message and asks for the login room. The message is therefore created
    // while the old room is still current and has to be carried across the change instead of being
    // cleared with that room.
    shell::showLostConnection(world());
    instance_destroy();
  }
};

TEST_F(Dialogs, AMessageOpenedAsTheRoomChangesIsShownInTheNewRoom) {
  s.startIn("room_rules");
  s.w().instance_create<LostConnection>(0, 0);
  // A single frame runs the step and the room change that it asked for.
  s.h.frames(1);
  ASSERT_EQ(s.w().room(), "room_loginNormal");
  EXPECT_EQ(s.w().findFirst<oMsgActionPanel>()->caption, shell::kLostConnection);
  ASSERT_TRUE(shell::messageOpen(s.w()));
  ASSERT_TRUE(s.w().exists<shell::oOkBtn>());
  // It belongs to its new room from now on.
  s.goTo("room_rules");
  EXPECT_FALSE(shell::messageOpen(s.w()));
}

TEST(LostConnection, TheLoginScreenIsChosenByPlatformKind) {
  using common::PlatformKind;
  EXPECT_EQ(shell::loginRoomFor(PlatformKind::Android), common::RoomNumber::room_mplayLogin);
  for (PlatformKind kind : {PlatformKind::Linux, PlatformKind::Windows, PlatformKind::Ios, PlatformKind::WindowsPhone})
    EXPECT_EQ(shell::loginRoomFor(kind), common::RoomNumber::room_loginNormal);
}

TEST_F(Dialogs, AStatsCardThatIsOpenKeepsTheLock) {
  GameRoomCondition seen = GameRoomCondition::PanelDefault;
  // Returning true claims the lock. A message closed in room_rules would otherwise unlock, so the
  // 1 after OK can only come from this answer; seen shows that the message's condition reached the
  // hook.
  shell::extensions().statsCardHoldsLock = [&](engine::World&, GameRoomCondition c) {
    seen = c;
    return true;
  };
  s.startIn("room_rules");
  shell::openMessage(s.w(), "Request sent", GameRoomCondition::CardReply);
  clickAndWait(s, *s.w().findFirst<shell::oOkBtn>());
  shell::extensions().statsCardHoldsLock = nullptr;
  EXPECT_EQ(s.g().pauseEvents, 1);
  EXPECT_EQ(seen, GameRoomCondition::CardReply);
}

TEST_F(Dialogs, TheBusyLabelStartsHiddenWhereNothingIsAwaitedAndShowsWithItsPicture) {
  s.startIn("gameStyleSelect");
  ASSERT_FALSE(shell::busyLabelShown(s.w()));
  shell::showBusyLabel(s.w(), shell::kBusySaving);
  EXPECT_TRUE(shell::busyLabelShown(s.w()));
  EXPECT_EQ(s.w().findFirst<shell::obj_loadLbl>()->sprite_index, shell::kBusySaving);
  // room4 places a label of its own that starts out visible, so nothing has to call showBusyLabel
  // here.
  s.goTo("room4");
  EXPECT_TRUE(shell::busyLabelShown(s.w()));
}

}  // namespace
