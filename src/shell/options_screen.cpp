/*
 * Fills the four pages of the options room and keeps locked choices out of play. Each page builder
 * clears the items of the page before it, then creates its own at fixed positions. The builders
 * are handed over in tab order, and obj_menuOptions runs the first when it is created.
 * forgetLockedChoices goes along with the pages and is also put in front of the room's back
 * action.
 */
#include "shell/options_screen.h"

#include "common/unlock_table.h"
#include "engine/world.h"
#include "shell/back_action.h"
#include "shell/decorations.h"
#include "shell/extensions.h"
#include "shell/options_controls.h"
#include "shell/options_pictures.h"
#include "shell/texture_setup.h"

namespace shell {
namespace {

constexpr const char* kRoom = "room_options";
constexpr double kSetPictureX = 415, kSetPictureY = 176, kSetPictureScale = 0.8;

void scaleSetPicture(engine::Instance& picture) { picture.image_xscale = picture.image_yscale = kSetPictureScale; }

}  // namespace

void script_option1(engine::World& world) {
  clearPageItems(world);
  world.instance_create<object105>(72, 212);
  world.instance_create<oGameVoiceLbl>(78, 372);
  world.instance_create<obj_SoundOn>(392, 250);
  world.instance_create<obj_SoundOff>(500, 250);
  world.instance_create<obj_VoiceOn>(392, 410);
  world.instance_create<obj_VoiceOff>(500, 410);
}

void script_option4(engine::World& world) {
  clearPageItems(world);
  world.instance_create<object106>(72, 212);
  world.instance_create<object108>(78, 372);
  world.instance_create<obj_MusicOn>(392, 250);
  world.instance_create<obj_MusicOff>(500, 250);
  world.instance_create<obj_aiEasy>(387, 410);
  world.instance_create<obj_aiHard>(515, 410);
}

void script_option3(engine::World& world) {
  clearPageItems(world);
  world.instance_create<obj_tileType>(140, 218);
  world.instance_create<object107>(162, 392);
  // Picture and badge share one position and scale, so the badge stays lined up with the picture;
  // change both together.
  scaleSetPicture(world.instance_create<object159>(kSetPictureX, kSetPictureY));
  scaleSetPicture(world.instance_create<obj_tileUnlockNum>(kSetPictureX, kSetPictureY));
  world.instance_create<obj_tileDec>(390, 228);
  world.instance_create<obj_tileInc>(552, 285);
  world.instance_create<obj_TeamOn>(333, 480);
  world.instance_create<obj_teamOff>(441, 480);
}

void script_option2(engine::World& world) {
  clearPageItems(world);
  world.instance_create<object142>(105, 208);
  // The longest caption is drawn a little smaller so that it ends before its switches.
  auto& randomLabel = world.instance_create<object146>(112, 448);
  randomLabel.image_xscale = randomLabel.image_yscale = 0.9;
  world.instance_create<obj_map>(313, 200);
  world.instance_create<obj_roomDec>(259, 272);
  world.instance_create<obj_roomInc>(635, 272);
  world.instance_create<obj_randomOn>(384, 472);
  world.instance_create<obj_randomOff>(500, 472);
}

// The two choices are tested separately: a locked tile set falls back to 1 while an open location
// stays as chosen.
void forgetLockedChoices(engine::World& world) {
  common::GlobalState& g = world.globals;
  if (!common::locationOpen(static_cast<common::TableLocation>(g.location), g.maxRankEarned)) g.location = 1;
  if (!common::tileSetOpen(static_cast<common::TileSet>(g.tileSet), g.maxRankEarned)) g.tileSet = 1;
}

void obj_menuOptions::create() { script_option1(world()); }

void registerOptionsRoom(engine::RoomRegistry& rooms) {
  // The builders listed here must match in number the 4 tabs placed below.
  setTabbedPages(kRoom, {forgetLockedChoices, {script_option1, script_option4, script_option3, script_option2}});
  // The present row is copied before it is replaced, so the new one can still call it. A row set
  // for this room afterwards would drop the reset.
  const RoomAction back = extensions().back.find(kRoom);
  extensions().back.set(kRoom, [back](engine::World& w) {
    // The reset comes first, so the earlier action already works with open choices.
    forgetLockedChoices(w);
    if (back) back(w);
  });
  rooms.add(kRoom, [](engine::RoomBuilder& b) {
    placePanelScreen(b);
    placePageTabs(b, 4);
    b.place<oOptionSwipe>(0, 0);
    b.place<obj_menuOptions>(0, 0);
    b.place<obj_backBtn>(0, 0);
  });
}

}  // namespace shell
