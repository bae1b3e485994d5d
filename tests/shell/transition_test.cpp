/*
 * Checks how one room gives way to the next: a request copies the old room's picture, the room
 * changes, and the copy is drawn over the new room with falling alpha until the counter reaches
 * 30. Menu buttons and server answers both start such changes, but they differ when a blend is
 * already running: the ordinary request is refused, the server's is carried out without waiting.
 * The remaining tests cover platforms without shaders, the uniforms of each kind and the table of
 * room names.
 */
#include <gtest/gtest.h>

#include "shell/transition.h"
#include "shell/transition_shaders.h"
#include "shell_world.h"

namespace {

using common::RoomNumber;
using common::TransitionKind;
using shell_testing::GoButton;
using shell_testing::ShellWorld;

class Transitions : public ::testing::Test {
 protected:
  ShellWorld s;
  void SetUp() override {
    s.h.rooms.add("LandingRoom", [](engine::RoomBuilder& b) { b.place<GoButton>(100, 100, RoomNumber::room_rules); });
    // Two buttons under one point: a single click makes two requests in the same frame.
    s.h.rooms.add("room_rules", [](engine::RoomBuilder& b) {
      b.place<GoButton>(100, 100, RoomNumber::LandingRoom);
      b.place<GoButton>(100, 100, RoomNumber::gameTypeSelect);
    });
  }
  // This finds one button only, so in room_rules, which has two, the checks on it speak for one of
  // them.
  GoButton& button() { return *s.w().findFirst<GoButton>(); }
};

TEST_F(Transitions, TheOldRoomIsHeldAndBlendedAwayOverThirtyFramesOfTheNewRoom) {
  s.startIn("LandingRoom");
  s.h.click(120, 120);
  ASSERT_EQ(s.w().room(), "room_rules");
  EXPECT_EQ(s.h.renderer.frameCopies, 1);
  EXPECT_EQ(s.g().CurrentTransition, static_cast<int>(TransitionKind::LeftRight));
  const int snapshot = s.g().TransitionSurf;
  for (int t = 0; t < shell::kTransitionFrames; ++t) {
    s.h.frames(1);
    const auto& drawn = s.h.renderer.targetDraws;
    // The order of the two draws matters: target -1 goes down first without blending, and the held
    // copy is blended over it. Reversed, the opaque draw would hide the copy.
    ASSERT_EQ(drawn.size(), 2u) << "frame " << t;
    EXPECT_EQ(drawn[0].target, -1);
    EXPECT_FALSE(drawn[0].blend);
    EXPECT_EQ(drawn[1].target, snapshot);
    // The copy starts fully opaque and loses a thirtieth each frame: 1.0 at t = 0, 0.5 at t = 15
    // and about 0.03 at t = 29.
    EXPECT_DOUBLE_EQ(drawn[1].alpha, 1.0 - t / 30.0);
    EXPECT_EQ(drawn[1].shader, shell::kLeftRightFade);
    EXPECT_EQ(s.h.renderer.uniforms["f_Time"].x, static_cast<float>(t));
  }
  s.h.frames(1);  // counter 30: the new room alone, and the transition ends
  ASSERT_EQ(s.h.renderer.targetDraws.size(), 2u);
  EXPECT_DOUBLE_EQ(s.h.renderer.targetDraws[1].alpha, 0.0);
  EXPECT_EQ(s.h.renderer.targetDraws[1].shader, "");
  EXPECT_EQ(s.g().CurrentTransition, 0);
  EXPECT_EQ(s.g().TransitionTime, 0);
  s.h.frames(1);
  EXPECT_TRUE(s.h.renderer.targetDraws.empty());
  // Thirty frames in the loop plus the one at counter 30 make 31; the frame after the end adds
  // none.
  EXPECT_EQ(s.h.renderer.takeOvers, 31);
}

TEST_F(Transitions, TheLaterOfTwoRequestsInOneFrameWins) {
  s.startIn("room_rules");
  s.h.click(120, 120);
  // Both buttons act on the click, one asking for LandingRoom and the other for gameTypeSelect.
  // The second request replaces the first instead of being refused, because no blend has begun
  // yet.
  EXPECT_EQ(s.w().room(), "gameTypeSelect");
}

TEST_F(Transitions, PressesDuringTheBlendDoNothingAndWorkOnceItHasEnded) {
  s.startIn("LandingRoom");
  s.h.click(120, 120);
  ASSERT_EQ(s.w().room(), "room_rules");
  int framesBlocked = 0;
  // Each pass takes two frames and the blend lasts 31, so the sixteenth press falls on the last
  // blend frame and its release comes just after the end. The button must ignore that release too,
  // since its press was blocked.
  while (shell::transitionRunning(s.w())) {
    s.h.press(120, 120);
    s.h.release(120, 120);
    framesBlocked += 2;
    ASSERT_EQ(s.w().room(), "room_rules");
  }
  EXPECT_GE(framesBlocked, shell::kTransitionFrames);
  EXPECT_EQ(button().acted, 0);
  // A second transition runs its full thirty frames too.
  s.h.click(120, 120);
  EXPECT_EQ(s.w().room(), "gameTypeSelect");
  int blendFrames = 0;
  while (shell::transitionRunning(s.w())) {
    s.h.frames(1);
    ++blendFrames;
  }
  // The frame at counter 30 still begins with the transition running, which adds one to the
  // thirty.
  EXPECT_EQ(blendFrames, shell::kTransitionFrames + 1);
}

TEST_F(Transitions, ARequestWhileOneRunsIsRefused) {
  s.startIn("LandingRoom");
  s.h.click(120, 120);
  ASSERT_TRUE(shell::transitionRunning(s.w()));
  EXPECT_EQ(shell::ChangeRoom(s.w(), TransitionKind::LeftRight, RoomNumber::room4), -1);
  // Forty frames outlast the blend, so a request that had been put off rather than refused would
  // show itself as room4.
  s.h.frames(40);
  EXPECT_EQ(s.w().room(), "room_rules");
}

// The server's answers change rooms too, and the player must land where they lead whatever else runs.
TEST_F(Transitions, AChangeForTheServerBlendsWhenItCanAndHappensAtOnceWhenNot) {
  s.startIn("LandingRoom");
  shell::changeRoomForServer(s.w(), TransitionKind::LeftRight, RoomNumber::room4);
  s.h.frames(1);
  EXPECT_EQ(s.w().room(), "room4");
  EXPECT_EQ(s.g().CurrentTransition, static_cast<int>(TransitionKind::LeftRight));

  // Five frames in, the first blend is still running, so the next change cannot start one of its
  // own and has to happen directly.
  s.h.frames(5);
  ASSERT_TRUE(shell::transitionRunning(s.w()));
  shell::changeRoomForServer(s.w(), TransitionKind::LeftRight, RoomNumber::LandingRoom);
  s.h.frames(1);
  EXPECT_EQ(s.w().room(), "LandingRoom");
  // Waiting out the old blend shows that its end does not move the player out of the room the
  // server chose.
  ASSERT_TRUE(s.h.until([&] { return !shell::transitionRunning(s.w()); }, 60));
  EXPECT_EQ(s.w().room(), "LandingRoom");
}

TEST_F(Transitions, WithoutShadersAChangeForTheServerIsImmediate) {
  // The platform kind is set before the first room starts, and this kind stands for a platform
  // without shaders. No frame copy may be made there, as nothing would blend it away.
  s.h.platform.kindNow = common::PlatformKind::WindowsPhone;
  s.startIn("LandingRoom");
  shell::changeRoomForServer(s.w(), TransitionKind::LeftRight, RoomNumber::room4);
  s.h.frames(1);
  EXPECT_EQ(s.w().room(), "room4");
  EXPECT_EQ(s.h.renderer.frameCopies, 0);
}

TEST_F(Transitions, WithoutShadersEveryMenuChangeIsImmediate) {
  s.h.platform.kindNow = common::PlatformKind::WindowsPhone;
  s.startIn("LandingRoom");
  s.h.click(120, 120);
  EXPECT_EQ(s.w().room(), "room_rules");
  EXPECT_EQ(s.h.renderer.frameCopies, 0);
  EXPECT_FALSE(shell::transitionRunning(s.w()));
}

TEST_F(Transitions, SlotsNameTheirKindsWhateverTheOrderOfTheKinds) {
  s.startIn("LandingRoom");
  const auto* controller = s.w().findFirst<shell::oTransitionController>();
  ASSERT_NE(controller, nullptr);
  using shell::TransitionSlot;
  // The slots are compared by name, so a plain cast from slot to kind would fail here as soon as
  // the two enums differ in order.
  EXPECT_EQ(controller->kindOf(TransitionSlot::LeftRight), TransitionKind::LeftRight);
  EXPECT_EQ(controller->kindOf(TransitionSlot::ColourBand), TransitionKind::ColourBand);
  EXPECT_EQ(controller->kindOf(TransitionSlot::CircleFade), TransitionKind::CircleFade);
  EXPECT_EQ(controller->kindOf(TransitionSlot::CircleReverse), TransitionKind::CircleReverse);
}

TEST(TransitionShaders, EachKindSetsItsShaderUniforms) {
  struct Case {
    TransitionKind kind;
    std::string_view shader;
    engine::Vec4 time;
    const char* colourUniform;  // null: none
  };
  // All cases use counter 12 and a 1024x640 frame. Reverse kinds share the shader of their forward
  // kind but count down, 30 - 12 = 18, and set y to 1 to mark the direction.
  const Case cases[] = {
      {TransitionKind::Fade, shell::kFadeShader, {0, 0, 0, 0}, nullptr},
      {TransitionKind::LeftRight, shell::kLeftRightFade, {12, 1024, 640, 256}, nullptr},
      {TransitionKind::ColourBand, shell::kTopDownColourBand, {12, 1024, 640, 16}, "f_ColourBand"},
      {TransitionKind::Circle, shell::kCircleTransition, {12, 0, 0, 40}, "f_Circle_Colour"},
      {TransitionKind::CircleFade, shell::kCircleFadeTransition, {12, 0, 0, 20}, nullptr},
      {TransitionKind::CircleFadeReverse, shell::kCircleFadeTransition, {18, 1, 0, 20}, nullptr},
      {TransitionKind::CircleReverse, shell::kCircleTransition, {18, 1, 0, 40}, "f_Circle_Colour"},
  };
  for (const Case& c : cases) {
    // A new renderer for each case lets the size check below count only the uniforms this kind has
    // set.
    headless::Renderer r;
    EXPECT_EQ(shell::shaderFor(c.kind), c.shader);
    shell::setTransitionUniforms(r, c.kind, 12, 1024, 640);
    if (c.kind == TransitionKind::Fade) {
      EXPECT_TRUE(r.uniforms.empty());
      // Fade sets no uniforms, so the lookup of f_Time below would throw for it.
      continue;
    }
    const engine::Vec4 t = r.uniforms.at("f_Time");
    EXPECT_EQ(t.x, c.time.x);
    EXPECT_EQ(t.y, c.time.y);
    EXPECT_EQ(t.z, c.time.z);
    EXPECT_EQ(t.w, c.time.w);
    EXPECT_EQ(r.uniforms.size(), c.colourUniform ? 2u : 1u);
    if (c.colourUniform) {
      const engine::Vec4 red = r.uniforms.at(c.colourUniform);
      EXPECT_EQ(red.x, 1);
      EXPECT_EQ(red.y, 0);
      EXPECT_EQ(red.w, 1);
    }
  }
}

TEST(RoomNumbers, EveryNumberNamesItsRoomAndBack) {
  // The loop relies on the numbers running without gaps from 0 to game_results; a room added after
  // that one needs a new upper end. The way back also proves the names distinct, since two rooms
  // sharing a name could not both return their own number.
  for (int n = 0; n <= static_cast<int>(RoomNumber::game_results); ++n) {
    const auto number = static_cast<RoomNumber>(n);
    EXPECT_FALSE(shell::roomName(number).empty()) << n;
    EXPECT_EQ(shell::roomNumber(shell::roomName(number)), number);
  }
  EXPECT_EQ(shell::roomName(RoomNumber::room0), "room0");
  EXPECT_EQ(shell::roomNumber("game_results"), RoomNumber::game_results);
  EXPECT_EQ(shell::roomNumber("nowhere"), RoomNumber::None);
  EXPECT_TRUE(shell::roomName(RoomNumber::None).empty());
}

}  // namespace
