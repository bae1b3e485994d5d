/*
 * Fills a screen's own copy of one character and, on the slots screen, dresses the calling panel
 * from it. script_initCharDsp picks the source, a save section or the online texts, hands the
 * record to LoadedCopies::load and from then on works from the copies alone. Only a named
 * single-play character in room4 goes on to a filled picture, an avatar and rank titles.
 */
#include "characters/char_loader.h"

#include "characters/avatar_create.h"
#include "characters/save_accesses.h"
#include "common/sprite_catalog.h"
#include "engine/world.h"

namespace characters {

namespace {

constexpr double kAvatarDrop = 0.35;  // of the panel's height, below its top

void showSlotPicture(engine::Instance& panel, std::string_view sprite) {
  panel.sprite_index = std::string(sprite);
  panel.image_index = 0;
  panel.image_speed = 0;
}

// Works out the panel's drawn box from its origin and scale: x 100, width 200, xorigin 50 and
// scale 1 give a centre of 150. Without sprite info the height stays 0 and the avatar lands on the
// panel's own x and y.
void placeAvatar(engine::Instance& panel, const AvatarLook& look) {
  double centreX = panel.x, top = panel.y, height = 0;
  if (const common::SpriteInfo* info = common::findSprite(panel.sprite_index)) {
    centreX = panel.x + (info->width / 2.0 - info->xorigin) * panel.image_xscale;
    top = panel.y - info->yorigin * panel.image_yscale;
    height = info->height * panel.image_yscale;
  }
  panel.world().instance_create<avatarCreate>(centreX, top + kAvatarDrop * height).setLook(withinRange(look));
}

}  // namespace

void LoadedCopies::load(const CharRecord& r) {
  name_ = r.name;
  nation_ = r.nation;
  skinTone_ = r.skinTone, avatarChin_ = r.avatarChin, avatarEye_ = r.avatarEye, avatarEyebrow_ = r.avatarEyebrow;
  avatarMouth_ = r.avatarMouth, avatarNose_ = r.avatarNose, avatarHair_ = r.avatarHair;
  avatarHairColour_ = r.avatarHairColour, avatarShades_ = r.avatarShades, avatarHat_ = r.avatarHat;
  wins_ = r.wins, setWins_ = r.setWins, wins500_ = r.wins500, wins250_ = r.wins250, gamesLost_ = r.gamesLost;
  setsLost_ = r.setsLost, lost500_ = r.lost500, lost250_ = r.lost250, blocks_ = r.blocks, blockWins_ = r.blockWins;
  loveGiven_ = r.loveGiven, loveRecieved_ = r.loveRecieved, keyWins_ = r.keyWins;
  score_ = r.score;
  rank_ = r.rank;
}

AvatarLook LoadedCopies::look() const {
  // The braces fill by position and ten ints look alike, so a swapped pair would still compile.
  return {skinTone_,   avatarChin_, avatarEye_,        avatarEyebrow_, avatarMouth_,
          avatarNose_, avatarHair_, avatarHairColour_, avatarShades_,  avatarHat_};
}

bool script_initCharDsp(engine::Instance& caller, LoadedCopies& copies, std::string_view section) {
  engine::World& world = caller.world();
  const std::string& room = world.room();
  const bool slotsScreen = room == "room4";
  if (slotsScreen) showSlotPicture(caller, kEmptySlotSprite);
  // load() does not touch the rank titles, so titles from an earlier load would outlive the early
  // returns below without this reset.
  static_cast<rules::RankTitleFields&>(copies) = rules::RankTitleFields{};

  // Online the slots screen waits for the server's slot list; elsewhere the chosen character is in `charInfo`.
  const bool online = world.globals.gameType == static_cast<int>(common::GameType::Online);
  copies.load(!online ? loadSlot(world, section) : slotsScreen ? CharRecord{} : fromWire(world.globals.charInfo));

  if (room == "avatar_unlocks") {
    // A caller of another type gets no look here, but its copies are filled all the same.
    if (auto* avatar = dynamic_cast<avatarCreate*>(&caller)) avatar->setLook(withinRange(copies.look()));
    return false;
  }
  if (!slotsScreen || online || copies.name_.empty()) return false;
  // The filled picture goes up first, because placeAvatar measures whatever sprite the panel has
  // at that moment.
  showSlotPicture(caller, kFilledSlotSprite);
  placeAvatar(caller, copies.look());
  rules::script_rankTitle(copies.rank_, copies.score_, copies);
  return true;
}

}  // namespace characters
