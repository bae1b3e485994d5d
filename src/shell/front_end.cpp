/*
 * Runs the menu screens: buttons choose a game type, change room, open a web page or end the game,
 * and a registration function lays them out room by room. Button subclasses supply a create for
 * the picture and an act for the effect, while the music switch and the landing exit button handle
 * press and release themselves. They share state through world().globals: gameType carries the
 * player's choice into the next room, playMusic holds the music setting, and a non-zero
 * pauseEvents makes those two buttons ignore a release.
 */
#include "shell/front_end.h"

#include "common/settings.h"
#include "engine/encoding.h"
#include "engine/platform.h"
#include "engine/world.h"
#include "shell/back_action.h"
#include "shell/busy_label.h"
#include "shell/credits.h"
#include "shell/decorations.h"
#include "shell/dialogs.h"
#include "shell/magnified_view.h"
#include "shell/music.h"
#include "shell/sound_effects.h"
#include "shell/texture_setup.h"
#include "shell/title_screen.h"
#include "shell/transition.h"
#include "shell/voice_lines.h"

namespace shell {
namespace {

using common::GameType;
using common::PlatformKind;
using common::RoomNumber;

// Windows8 counts with the phones here, so oLandingExit removes itself on that kind too.
bool landingIsPhoneStyle(PlatformKind kind) {
  return kind == PlatformKind::Ios || kind == PlatformKind::Android || kind == PlatformKind::WindowsPhone ||
         kind == PlatformKind::Windows8;
}

void useSprite(engine::Instance& i, const char* sprite) { i.sprite_index = sprite; }

constexpr int kBehindEverything = 1000;

}  // namespace

void BtnPlay::create() {
  useSprite(*this, "SprPlay");
  x = 242, y = 226;
}
void BtnPlay::act() {
  // Set here because this button skips gameTypeSelect, the screen where the type is otherwise
  // chosen.
  world().globals.gameType = static_cast<int>(GameType::SinglePlayer);
  goToRoom(world(), TransitionSlot::LeftRight, RoomNumber::room4);
}

void BtnRules::create() { useSprite(*this, "SprRules"); }
void BtnRules::act() { goToRoom(world(), TransitionSlot::LeftRight, RoomNumber::room_rules); }

void BtnCredits::create() {
  useSprite(*this, "SprCredits");
  x = 242, y = 446;
}
void BtnCredits::act() { goToRoomPlain(world(), RoomNumber::Credits); }

void BtnOnline::create() { useSprite(*this, "SprOnline"); }
void BtnOnline::act() { goToRoom(world(), TransitionSlot::LeftRight, RoomNumber::gameTypeSelect); }

void BtnMainScreenMusic::create() {
  const PlatformKind kind = world().platformKind();
  // LandingRoom places this switch and oLandingExit on the same spot, so each one removes itself
  // on the platform kinds it is not meant for.
  if (common::isDesktop(kind)) {
    instance_destroy();
    return;
  }
  useSprite(*this, "SprMusic");
  // Any value but 1 counts as off, the same test the music scripts make.
  image_index = world().globals.playMusic == 1 ? 0 : 1;
}
void BtnMainScreenMusic::press() {
  if (world().globals.pauseEvents == 0) IsClicked = 1;
}
void BtnMainScreenMusic::releaseAnywhere() { IsClicked = 0; }
void BtnMainScreenMusic::release() {
  common::GlobalState& g = world().globals;
  // Only a press that began on this button with events unpaused counts. releaseAnywhere clears
  // IsClicked, so for one mouse release this handler has to run before it.
  if (IsClicked != 1 || g.pauseEvents != 0) return;
  script_btnClick(world());
  if (g.playMusic == 1) {
    script_StopMusic(world());
    g.playMusic = 0;
    image_index = 1;
  } else {
    // playMusic must be 1 before script_MenuMusic, which otherwise refuses to start. Stopping
    // first clears musicPlaying, the other state that would make it refuse.
    g.playMusic = 1;
    script_StopMusic(world());
    script_MenuMusic(world());
    image_index = 0;
  }
}

void oLandingExit::create() {
  if (landingIsPhoneStyle(world().platformKind())) {
    instance_destroy();
    return;
  }
  useSprite(*this, "SprExit");
}
void oLandingExit::press() { image_index = 1; }
void oLandingExit::releaseAnywhere() { image_index = 0; }
void oLandingExit::release() {
  common::GlobalState& g = world().globals;
  // Frame 1 doubles as the record of the press, so a release with no press on this button does
  // nothing.
  if (static_cast<int>(image_index) != 1 || g.pauseEvents != 0) return;
  // Pausing before the question opens makes the check above reject further releases until
  // pauseEvents is 0 again.
  g.pauseEvents = 1;
  script_btnClick(world());
  image_index = 0;
  magnifiedViewOff(world());
  world().audio().stopSound("vo_welcome1");
  script_fullExit(world());
  openQuestion(world(), "Exit Game?");
}

void obj_quitGameBtn::create() { useSprite(*this, "spr_quitBtn"); }
void obj_quitGameBtn::act() { world().game_end(); }

void obj_exitBtn2::create() { useSprite(*this, "spr_quitBtn"); }
void obj_exitBtn2::act() { world().game_end(); }

void GameTypeButton::press() {
  if (!mayPress()) return;
  Button::press();
  world().globals.gameType = static_cast<int>(type);
  // Frame 1 marks the chosen type, and releaseAnywhere trusts that mark. The other type buttons
  // are therefore put back to frame 0.
  world().forEach<GameTypeButton>([&](GameTypeButton& other) {
    if (&other != this) other.image_index = 0;
  });
}
void GameTypeButton::releaseAnywhere() {
  // The frame is tested before the base handler gets its turn to change it. A type button at frame
  // 0 leaves the choice alone, since it was not the one pressed.
  if (static_cast<int>(image_index) == 1) world().globals.gameType = static_cast<int>(GameType::None);
  Button::releaseAnywhere();
}
void GameTypeButton::act() {
  // A dropped choice leads nowhere. Otherwise the button's own type picks the room: SinglePlayer
  // goes to room4, Online to room_createOrLogin.
  if (world().globals.gameType == static_cast<int>(GameType::None)) return;
  goToRoom(world(), TransitionSlot::LeftRight,
           type == GameType::SinglePlayer ? RoomNumber::room4 : RoomNumber::room_createOrLogin);
}
void obj_spSelect::create() {
  useSprite(*this, "spr_singlePlay");
  x = 176, y = 192;
}
void obj_mpSelect::create() {
  useSprite(*this, "spr_onlinePlay");
  x = 176, y = 420;
}

void LinkButton::create() { useSprite(*this, sprite_); }
void LinkButton::act() { world().platform().openUrl(address()); }

std::string productPageAddress() {
  // The parts are joined with no separator, so kMakerHost has to end with a slash.
  return std::string(common::settings::kMakerHost) + "single-product.php?id=" + common::settings::kProductNumber;
}
std::string privacyPageAddress() { return std::string(common::settings::kMakerHost) + "tavrin-privacy-policy.php"; }
std::string twitterFollowAddress(const std::string& encodedAccountId) {
  return "https://twitter.com/intent/user?user_id=" + encodedAccountId;
}

std::string obj_website::address() const { return productPageAddress(); }
std::string obj_policy::address() const { return privacyPageAddress(); }
std::string obj_fbook_follow::address() const { return common::settings::kFacebookPage; }
void obj_follow::create() {
  LinkButton::create();
  // Encoded once here, so address() only joins strings. Before create has run, the link would
  // carry an empty id.
  encodedId_ = engine::urlEncode(common::settings::kTwitterAccountId);
}
std::string obj_follow::address() const { return twitterFollowAddress(encodedId_); }

void obj_logoMenu::create() {
  useSprite(*this, "spr_logoMenu");
  x = 735, y = 72;
}
void MainPic::create() {
  useSprite(*this, "spr_mainPic");
  depth = kBehindEverything;
}

void registerFrontEndRooms(engine::RoomRegistry& rooms) {
  rooms.add("LandingRoom", [](engine::RoomBuilder& b) {
    placeMenuScreen(b);
    auto& panel = b.place<object33>(212, 196);
    panel.image_xscale = 360.0 / 660, panel.image_yscale = 370.0 / 380;
    b.place<obj_gameName1>(394, 74);
    b.place<object37>(734, 424);
    // BtnPlay and BtnCredits set x and y in create, so the zeros here are not their final
    // position. BtnOnline and BtnRules set only a sprite and rely on the coordinates given here.
    b.place<BtnPlay>(0, 0);
    b.place<BtnOnline>(242, 336);
    b.place<BtnCredits>(0, 0);
    b.place<BtnRules>(620, 226);
    b.place<obj_website>(620, 336);
    b.place<obj_policy>(790, 336);
    b.place<obj_fbook_follow>(620, 392);
    b.place<obj_follow>(790, 392);
    b.place<BtnMainScreenMusic>(930, 24);
    b.place<oLandingExit>(930, 24);
  });
  rooms.add("gameTypeSelect", [](engine::RoomBuilder& b) {
    placeMenuScreen(b);
    b.place<obj_gameName1>(394, 74);
    b.place<obj_logoMenu>(0, 0);
    b.place<obj_spSelect>(0, 0);
    b.place<obj_mpSelect>(0, 0);
    b.place<obj_backBtn>(0, 0);
  });
  rooms.add("Credits", [](engine::RoomBuilder& b) {
    placeMenuScreen(b);
    b.place<obj_creditsInfo>(0, 0);
  });
  rooms.add("MainScreenMac", [](engine::RoomBuilder& b) {
    b.place<MainPic>(0, 0);
    b.place<obj_gameName1>(512, 190);
    b.place<obj_startGameBtn>(372, 420);
    b.place<obj_exitBtn2>(820, 556);
  });
}

}  // namespace shell
