/*
 * Draws the captions of the table's corner and leads from one to the next. The caption box works
 * out its turn text at each draw but stores the ending in the controller's playerTag. An event
 * banner acts when its timer runs out, and its own text tells it whether to change caption, bring
 * the continue button or the next-game banner, or just go. Since all share one corner, a new
 * banner closes an open toast.
 */
#include "table/banners.h"

#include "common/sprite_catalog.h"
#include "shell/magnified_view.h"
#include "table/match_end.h"
#include "table/pop_text.h"
#include "table/seats.h"
#include "table/start_game.h"
#include "table/table_client.h"

namespace table {
namespace {

constexpr int kBannerTimer = 0, kToastTimer = 1;
constexpr double kTextDrop = 10;
constexpr int kCaptionSize = 25, kToastSize = 22;
constexpr int kBlockedCaptionFrames = 60;
const std::string kBlockedGame = "Blocked Game";
const std::string kWaiting = "Waiting";

// Width on screen; without sprite info it is 0, which centres a caption on the instance's own x.
double spriteWidth(const engine::Instance& i) {
  const common::SpriteInfo* info = i.spriteInfo();
  return info ? info->width * i.image_xscale : 0;
}

void drawCaption(const engine::Instance& i, const std::string& text, double widthShare, int size) {
  engine::TextDraw t = popText(size, text, i.x + widthShare * spriteWidth(i), i.y + kTextDrop);
  t.halign = engine::HAlign::Centre;
  i.world().renderer().drawText(t);
}

std::string winsCaption(const obj_player_parent& s) { return s.playerTag + " Wins"; }

// Code 0 stands for no seat and gives nullptr; if two seats shared a code, the first one visited
// would be taken.
obj_player_parent* seatWithCode(engine::World& world, int code) {
  obj_player_parent* found = nullptr;
  world.forEach<obj_player_parent>([&](obj_player_parent& s) {
    if (!found && code != 0 && s.player == code) found = &s;
  });
  return found;
}

}  // namespace

// --- the caption box ---------------------------------------------------------------------------

void obj_turnMsg::create() { sprite_index = "spr_turnBox"; }

std::string obj_turnMsg::turnCaption() {
  engine::World& w = world();
  if (!onlineMatch(w)) {
    const obj_player_parent* s = seat(w, w.globals.turn);
    return s ? "Turn: " + s->playerTag : "";
  }
  const TableClient* client = findTableClient(w);
  const int turnCode = client ? client->currentTurn : common::turn_code::kNoTurn;
  const obj_player_parent* onTurn = seatWithCode(w, turnCode);
  if (!onTurn) return kWaiting;
  // Seat 1 carries its own flag, while the other seats share the controller's otherPlayed. The
  // controller is used untested here, which holds because draw returns early without one.
  const bool hasMoved = onTurn->seatNumber() == 1 ? onTurn->played == 1 : controller(w)->otherPlayed == 1;
  return hasMoved ? kWaiting : "Turn: " + onTurn->playerTag;
}

// Called at each draw while results show, so the tag doubles as the done mark: once it is filled,
// the search and the blocked-caption timer are not run again. Offline an empty hand beats the
// blocked flag, so seat 3 with dom_left 0 gets its " Wins" caption even then; online a blocked
// game or a tie hides the winner.
void obj_turnMsg::fillGameEndCaption() {
  engine::World& w = world();
  obj_startGame& game = *controller(w);
  if (!game.playerTag.empty()) return;
  bool blocked = w.globals.blockedGame == 1;
  if (!onlineMatch(w)) {
    for (int number = 1; number <= 4 && game.playerTag.empty(); ++number)
      if (const obj_player_parent* s = seat(w, number); s && s->dom_left == 0) game.playerTag = winsCaption(*s);
  } else {
    const TableClient* client = findTableClient(w);
    const int winner = client ? client->winner : 0;
    blocked = blocked || winner == common::turn_code::kTie;
    if (const obj_player_parent* s = seatWithCode(w, winner); s && !blocked) game.playerTag = winsCaption(*s);
  }
  if (game.playerTag.empty() && blocked) {
    game.playerTag = kBlockedGame;
    game.setAlarm(start_timer::kBlockedCaption, kBlockedCaptionFrames);
  }
}

void obj_turnMsg::draw() {
  engine::World& w = world();
  if (shell::magnifiedViewOn(w)) return;
  drawSelf();
  const obj_startGame* game = controller(w);
  if (!game) return;
  std::string text;
  if (game->playMatch == 1) {
    text = turnCaption();
  } else if (game->matchResults == 1) {
    fillGameEndCaption();
    text = game->playerTag;
  }
  drawCaption(*this, text, 0.49, kCaptionSize);
}

// --- the event banner --------------------------------------------------------------------------

std::string outcomeCaption(engine::World& world) {
  const obj_startGame* game = controller(world);
  if (!game) return "";
  auto caption = [](int outcome, const std::string& what) -> std::string {
    if (outcome == int(common::SetOutcome::Won)) return what + " Won!";
    if (outcome == int(common::SetOutcome::Lost)) return what + " Lost!";
    return "";
  };
  // The first outcome in this order is taken: a game that wins both the 500 target and the set
  // gives "500 Won!", not "Set Won!".
  for (const std::string& c : {caption(game->over500, "500"), caption(game->over250, "250"), caption(game->setOver, "Set")})
    if (!c.empty()) return c;
  return "";
}

void obj_loveStatus::create() {
  x = 108, y = 72;
  image_xscale = 0.79, image_yscale = 0.4;
  sprite_index = "spr_banner";
  strMsg.clear();
  closeToast(world());
}

void obj_loveStatus::draw() {
  if (shell::magnifiedViewOn(world())) return;
  drawSelf();
  drawCaption(*this, strMsg, 0.5, kCaptionSize);
}

void obj_loveStatus::showContinue() {
  world().instance_create<obj_contBtn>(kContinueX, kContinueY);
}

// Second stage of a "Key!" banner. With an outcome the same banner stays, now reading for example
// "Set Won!", and its next timer run brings the button. Without one it makes way at once for the
// button or, in online styles other than QuickGame, for the next-game banner.
void obj_loveStatus::afterKey() {
  engine::World& w = world();
  const std::string outcome = outcomeCaption(w);
  if (!outcome.empty()) {
    strMsg = outcome;
    setAlarm(kBannerTimer, kOutcomeBannerFrames);
    return;
  }
  const TableClient* client = onlineMatch(w) ? findTableClient(w) : nullptr;
  if (!client || client->matchStyle() == common::GameStyle::QuickGame) showContinue();
  else w.instance_create<oMplayNextGameMsg>(0, 0);
  instance_destroy();
}

// The caption chooses the step, so these texts are more than display: a rewording of "Key!" or of
// the endings " Won!" and " Lost!" must be made here too. "Pose Pass!" matches none of them and
// simply goes.
void obj_loveStatus::alarm(int timer) {
  if (timer != kBannerTimer) return;
  if (strMsg == "Key!") {
    afterKey();
    return;
  }
  if (strMsg.ends_with(" Won!") || strMsg.ends_with(" Lost!")) showContinue();
  instance_destroy();
}

obj_loveStatus& showBanner(engine::World& world, const std::string& caption, int frames) {
  obj_loveStatus& banner = world.instance_create<obj_loveStatus>(0, 0);
  // Set after creation, because create clears strMsg.
  banner.strMsg = caption;
  banner.setAlarm(kBannerTimer, frames);
  return banner;
}

// --- online banners ----------------------------------------------------------------------------

void closeToast(engine::World& world) {
  world.forEach<oMPlayNotification>([](oMPlayNotification& toast) { toast.setAlarm(kToastTimer, 1); });
}

bool showToast(engine::World& world, const std::string& message) {
  if (world.exists<oMplayNextGameMsg>() || world.exists<obj_loveStatus>() || world.exists<obj_contBtn>()) return false;
  world.instance_create<oMPlayNotification>(0, 0).strMsg = message;
  return true;
}

void oMplayNextGameMsg::create() {
  x = 70, y = 72;
  image_xscale = 1, image_yscale = 0.6;
  sprite_index = "spr_banner";
  closeToast(world());
}

void oMplayNextGameMsg::draw() {
  if (shell::magnifiedViewOn(world())) return;
  drawSelf();
  drawCaption(*this, "Next Game", 0.49, kCaptionSize);
  engine::TextDraw later = popText(kCaptionSize, "Starting Shortly", x + 0.49 * spriteWidth(*this), y + kTextDrop + 30);
  later.halign = engine::HAlign::Centre;
  world().renderer().drawText(later);
}

void oMPlayNotification::create() {
  // Has to come before this toast's own timer is set: the sweep covers its class too, and run
  // later it could cut the new toast to one frame.
  closeToast(world());
  x = 34, y = 72;
  image_xscale = 1.25, image_yscale = 0.4;
  sprite_index = "spr_banner";
  strMsg.clear();
  setAlarm(kToastTimer, kToastFrames);
}

void oMPlayNotification::alarm(int timer) {
  if (timer == kToastTimer) instance_destroy();
}

void oMPlayNotification::draw() {
  if (shell::magnifiedViewOn(world())) return;
  drawSelf();
  drawCaption(*this, strMsg, 0.5, kToastSize);
}

void oTurnIcon::create() {
  sprite_index = "spr_turnIcon";
  image_index = 0;
  image_speed = 0.15;
}

}  // namespace table
