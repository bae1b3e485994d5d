/*
 * Lets the human give up a turn. act checks the table state through mayPass, shows the pass,
 * counts it and starts an alarm; the alarm clears the pass face and, off line, moves the turn on.
 * passCheck_ spans that time and keeps press and release from starting a second pass. Apart from
 * this, endStep draws the sparkle for as long as the human's noMatchTiles is set.
 */
#include "table/pass_button.h"

#include "common/sprite_catalog.h"
#include "engine/effects.h"
#include "engine/world.h"
#include "table/seats.h"
#include "table/start_game.h"
#include "table/table_client.h"
#include "table/turns.h"

namespace table {
namespace {

constexpr int kEndOfPassTimer = 0;

bool online(const engine::World& world) { return world.globals.gameType == int(common::GameType::Online); }

bool matchInPlay(engine::World& world) {
  const obj_startGame* game = controller(world);
  return game && game->playMatch == 1;
}

}  // namespace

void obj_passBtn::create() {
  sprite_index = "spr_passBtn";
  image_index = 0;
  image_speed = 0;
  passCheck_ = 0;
}

void obj_passBtn::sparkle() {
  engine::World& w = world();
  const common::SpriteInfo* info = common::findSprite(sprite_index);
  const double cx = x + (info ? info->width / 2.0 : 0), cy = y + (info ? info->height / 2.0 : 0);
  if (ringWait <= 0) {
    engine::effect_create_below(w, engine::EffectKind::Ellipse, cx, cy, engine::EffectSize::Medium, kSparkleRing);
    ringWait = kSparkleRingFrames;
  }
  if (burstWait <= 0) {
    engine::effect_create_below(w, engine::EffectKind::Explosion, cx, cy, engine::EffectSize::Medium, kSparkleBurst);
    burstWait = kSparkleBurstFrames;
  }
}

void obj_passBtn::endStep() {
  // Both waits run down even while nothing sparkles, so the effects show on the first frame the
  // human is stuck, then every 15 and 10 frames.
  --ringWait, --burstWait;
  const obj_player1* human = world().findFirst<obj_player1>();
  if (human && human->pose == 0 && human->noMatchTiles == 1) sparkle();
}

void obj_passBtn::press() {
  if (passCheck_ == 0) shell::Button::press();
}

void obj_passBtn::release() {
  if (matchInPlay(world()) && passCheck_ == 0) shell::Button::release();
}

// A pass is taken only on the human's own turn, once the line holds a tile that the human leads no
// more, with no opening glide under way and no tile in hand that fits.
bool obj_passBtn::mayPass() {
  engine::World& w = world();
  const auto& g = w.globals;
  const obj_player1* human = w.findFirst<obj_player1>();
  if (!human || human->pose != 0 || g.gameBoard.empty() || g.playSix != 0 || g.playPose != 0) return false;
  if (online(w)) {
    const TableClient* client = findTableClient(w);
    // Online, turns are told by seat code, such as 222, so the comparison is with human->player
    // and not with seat number 1.
    if (!client || client->currentTurn != human->player) return false;
  } else if (g.turn != 1) {
    return false;
  }
  return !holdsMatchingTile(w, 1);
}

void obj_passBtn::act() {
  engine::World& w = world();
  passCheck_ = 1;
  if (!mayPass()) {
    passCheck_ = 0;
    return;
  }
  obj_player1& human = *w.findFirst<obj_player1>();
  showPass(w, 1);
  if (!online(w)) {
    human.pass += 1;
  } else if (human.played == 0) {
    // Setting played limits the request to one a turn; obj_player1::endStep clears it once the
    // turn has gone to another seat.
    human.pass += 1;
    human.played = 1;
    findTableClient(w)->requestPass();
  }
  setAlarm(kEndOfPassTimer, kPassFrames);
  human.noMatchTiles = 0;
}

void obj_passBtn::alarm(int timer) {
  if (timer != kEndOfPassTimer) return;
  engine::World& w = world();
  endPassFace(w, 1);
  // Online the alarm leaves the turn alone, because the server moves it.
  if (!online(w)) script_incTurn(w);
  passCheck_ = 0;
}

}  // namespace table
