/*
 * Runs the four seats: who sits there, the face and its blinking, the stats bubble, the computer's
 * turns and the love stamps. placeSeats puts the seats in the room and links each to its marks by
 * id; create then gives a seat its name and look, either local or from the online records. From
 * there endStep starts moves and updates the marks, while alarms carry whatever must wait. Offline
 * the turn is a seat number in globals.turn, online a seat code held by the client, so each turn
 * check first asks which mode is on.
 */
#include "table/seats.h"

#include "characters/avatar_layers.h"
#include "characters/save_accesses.h"
#include "common/sprite_catalog.h"
#include "engine/fonts.h"
#include "shell/magnified_view.h"
#include "shell/sound_effects.h"
#include "table/computer_seat.h"
#include "table/glide.h"
#include "table/seat_layout.h"
#include "table/seat_marks.h"
#include "table/seat_records.h"
#include "table/start_game.h"
#include "table/table_client.h"
#include "table/targets.h"
#include "table/turns.h"

namespace table {
namespace {

// The avatar's head: its size places the layers and the seat's press area.
constexpr std::string_view kSeatSprite = characters::kHeadSprite;
constexpr int kFirstBlinkSeconds = 4, kLastBlinkSeconds = 7;
constexpr int kBlinkFrames = common::kFrameRate / 2;
constexpr double kBubbleLineStep = 35;
constexpr double kSeatBubbleScale = 1.2;

bool online(const engine::World& world) { return world.globals.gameType == int(common::GameType::Online); }

bool matchInPlay(engine::World& world) {
  const obj_startGame* game = controller(world);
  return game && game->playMatch == 1;
}

int currentTurnCode(engine::World& world) {
  const TableClient* client = findTableClient(world);
  return client ? client->currentTurn : common::turn_code::kNoTurn;
}

// Online: the seat takes its record and is counted towards the first deal.
void takeRecord(obj_player_parent& seat, const SeatRecord& record) {
  seat.player = record.code;
  const auto& v = record.look;
  // The values go in by position: skin tone, chin, eye, eyebrow, mouth, nose, hair, hair colour,
  // shades, hat. kLookMaxima and look() use the same order, so a change to one must be made in
  // all.
  seat.setLook({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]});
  if (obj_startGame* game = controller(seat.world())) game->totPlayer += 1;
}

// The next seat of the love-stamp chain: 4, 3, 2, then 1 ends it.
int nextStampSeat(int seat) { return seat - 1; }

}  // namespace

characters::AvatarLook obj_player_parent::look() const {
  return {skinTone, avatarChin, avatarEye, avatarEyebrow, avatarMouth, avatarNose, avatarHair, avatarHairColour,
          avatarShades, avatarHat};
}

void obj_player_parent::setLook(const characters::AvatarLook& l) {
  skinTone = l.skinTone, avatarChin = l.avatarChin, avatarEye = l.avatarEye, avatarEyebrow = l.avatarEyebrow;
  avatarMouth = l.avatarMouth, avatarNose = l.avatarNose, avatarHair = l.avatarHair;
  avatarHairColour = l.avatarHairColour, avatarShades = l.avatarShades, avatarHat = l.avatarHat;
  // The frame of the seat's own sprite, the head, is the chin shape.
  image_index = avatarChin;
}

void obj_player_parent::create() {
  sprite_index = std::string(kSeatSprite);
  image_speed = 0;
  image_xscale = image_yscale = kAvatarScale;
  takeIdentity();
  armBlinkWait();
}

// Online, seats are numbered from the local player, whose code is seat 1. If the user holds 333,
// seats 2, 3 and 4 look for 444, 111 and 222. Where a record is missing or refused, the seat keeps
// the name "PLAYER2" or the like and is not counted in totPlayer.
void obj_player_parent::takeIdentity() {
  engine::World& w = world();
  const int number = seatNumber();
  if (!online(w)) {
    player = number;
    playerTag = "Player " + std::to_string(number);
    script_initOtherAvatar(*this);
    return;
  }
  playerTag = "PLAYER" + std::to_string(number);
  const std::optional<SeatRecord> own = recordNamed(w.globals.player_info, w.globals.userName);
  if (!own) return;
  const int code = seatCodeAfter(own->code, number - 1);
  if (const std::optional<SeatRecord> record = recordOfCode(w.globals.player_info, code)) {
    playerTag = record->name;
    takeRecord(*this, *record);
  }
}

// The local seat needs no code arithmetic: online it takes the record under the user's own name,
// offline the look of the active save slot in place of a random one.
void obj_player1::takeIdentity() {
  engine::World& w = world();
  playerTag = w.globals.userName;
  if (!online(w)) {
    // A table opened without an active character still names the local seat.
    if (playerTag.empty()) playerTag = "Player 1";
    player = 1;
    // script_initAvatar: the active character's look from the save file.
    setLook(characters::loadSlot(w, characters::slotSection(w.globals.charCreate)).look());
    return;
  }
  passEffectChk = 0;
  if (const std::optional<SeatRecord> own = recordNamed(w.globals.player_info, w.globals.userName))
    takeRecord(*this, *own);
}

void obj_player_parent::armBlinkWait() {
  const int seconds = world().random.irandomRange(kFirstBlinkSeconds, kLastBlinkSeconds);
  // Keeps which of the four waits was drawn, 0 for 4 seconds up to 3 for 7 seconds.
  animationChk = seconds - kFirstBlinkSeconds;
  setAlarm(blinkTimer(), seconds * common::kFrameRate);
}

// One timer serves both phases: it ends the wait and starts half a second of animation, then ends
// that and draws a new wait.
void obj_player_parent::blink() {
  if (playAnimation == 0) {
    playAnimation = 1;
    setAlarm(blinkTimer(), kBlinkFrames);
  } else {
    playAnimation = 0;
    armBlinkWait();
  }
}

// Each seat handles its own stamp and then sets the alarm of the seat numbered one lower. A seat
// with a win passes the chain on after the skip wait, without a stamp. Seat 1 asks for seat 0,
// gets null and so ends it. In a style other than the two set styles the chain stops at once.
void obj_player_parent::loveStamp() {
  engine::World& w = world();
  const int style = w.globals.gameStyle;
  if (style != int(common::GameStyle::Tavrin) && style != int(common::GameStyle::StraightSix)) return;
  int wait = kLoveStampSkipFrames;
  if (wins == 0) {
    shell::script_loveStamp(w);
    const StampPlace place = loveStampPlace(seatNumber());
    obj_loveStamp& stamp = w.instance_create<obj_loveStamp>(place.x, place.y);
    stamp.image_xscale = stamp.image_yscale = place.scale;
    wait = kLoveStampFrames;
  }
  if (obj_player_parent* next = seat(w, nextStampSeat(seatNumber()))) next->setAlarm(seat_timer::kLoveStamp, wait);
}

void obj_player_parent::alarm(int timer) {
  if (timer == seat_timer::kHideStats) show_stats = 0;
  else if (timer == seat_timer::kLoveStamp) loveStamp();
  else if (timer == blinkTimer()) blink();
}

// A first press shows the bubble; online, a second one while it shows asks for the player's full stats.
void obj_player_parent::press() {
  engine::World& w = world();
  if (w.globals.pauseEvents != 0) return;
  if (show_stats == 0) {
    show_stats = 1;
    setAlarm(seat_timer::kHideStats, kStatsFrames);
    return;
  }
  TableClient* client = online(w) ? findTableClient(w) : nullptr;
  if (!client || client->statsCardOpen()) return;
  shell::script_btnClick(w);
  // Takes the modal lock before the request goes out, so further presses on a seat are ignored by
  // the check at the top.
  w.globals.pauseEvents = 1;
  client->requestPlayerStats(playerTag);
}

// Clears what belongs to a single game. wins, count_500 and pass are left as they are, so they run
// on from game to game.
void obj_player_parent::resetForNewGame() {
  dom_left = 7;
  block_count = 0;
  played = 0;
  moveDomino = 0;
  domObj = engine::kNoone;
  locX = 0;
  ctr = 0;
  playWinAnimation = playLossAnimation = playPassAnimation = 0;
  showPassBubble(world(), seatNumber(), false);
}

void obj_player_parent::draw() {
  if (show_stats == 1) drawStatsBubble();
  else drawAvatar();
}

void obj_player_parent::drawAvatar() {
  characters::AvatarExpression face;
  face.playAnimation = playAnimation == 1;
  face.playPassAnimation = playPassAnimation == 1;
  face.playWinAnimation = playWinAnimation == 1;
  face.playLossAnimation = playLossAnimation == 1;
  characters::drawAvatar(*this, look(), face, *this, kAvatarScale);
}

// The '#' parts the two lines for drawStatsBubble, as in "Player 2#1 Win".
std::string script_dspStatsPlayer(const obj_player_parent& seat, int gameStyle) {
  std::string second;
  if (gameStyle == int(common::GameStyle::FiveHundred) || gameStyle == int(common::GameStyle::TwoFifty))
    second = std::to_string(seat.count_500) + " Pts";
  else
    second = std::to_string(seat.wins) + (seat.wins == 1 ? " Win" : " Wins");
  return seat.playerTag + "#" + second;
}

void obj_player_parent::drawStatsBubble() {
  engine::World& w = world();
  const common::SpriteInfo* info = common::findSprite(kSeatSprite);
  const double h = info ? info->height * image_yscale : 0;
  const bool local = seatNumber() == 1;
  engine::SpriteDraw bubble;
  bubble.sprite = local ? "sprite71" : "spr_0wins";
  bubble.x = x;
  bubble.y = local ? y - 5 : y;
  bubble.xscale = bubble.yscale = local ? 1 : kSeatBubbleScale;
  w.renderer().drawSprite(bubble);
  const std::string text = script_dspStatsPlayer(*this, w.globals.gameStyle);
  // The search runs from the end because a player's name may itself hold a '#', while the second
  // line has none.
  const std::size_t split = text.rfind('#');
  const double top = local ? y - 5 - 0.4 * h : y - 0.3 * h;
  for (int line = 0; line < 2; ++line) {
    const std::string part = line == 0 ? text.substr(0, split) : text.substr(split + 1);
    engine::TextDraw d;
    d.font = engine::fonts::kBold;
    d.text = part;
    d.x = x;
    d.y = top + kBubbleLineStep * line;
    d.halign = engine::HAlign::Centre;
    w.renderer().drawText(d);
  }
}

void obj_player1::resetForNewGame() {
  obj_player_parent::resetForNewGame();
  noMatchTiles = 0;
}

// Online the server keeps the turn: the start of the own turn and the end targets follow it.
void obj_player1::endStep() {
  engine::World& w = world();
  if (!online(w)) return;
  const int turnCode = currentTurnCode(w);
  // While another seat is on turn these are cleared every frame, which readies the announcement
  // and the single pass request for the next own turn. With no turn set, neither branch is meant
  // to run and the flags stay.
  if (turnCode != common::turn_code::kNoTurn && turnCode != player) {
    played = passEffectChk = noMatchTiles = 0;
  } else if (turnCode == player && passEffectChk == 0 && pose == 0) {
    // Runs once a turn, as passEffectChk is set below. While pose is not 0 it waits, since the
    // flag stays 0 until then. noMatchTiles set here is what makes the pass button sparkle.
    callHook(matchHooks().announce, w, "script_playerTurn");
    if (!holdsMatchingTile(w, 1)) noMatchTiles = 1;
    passEffectChk = 1;
  }
  if (w.globals.playSix != 1) showEndTargets(w, turnCode == player && played == 0);
}

void obj_other_player::resetForNewGame() {
  obj_player_parent::resetForNewGame();
  setAlarm(seat_timer::kComputerMove, 0);
  setAlarm(seat_timer::kEndOfPass, 0);
}

void obj_other_player::alarm(int timer) {
  if (timer == seat_timer::kComputerMove) {
    // The match and the turn are checked again because frames have passed since the alarm was set.
    if (matchInPlay(world()) && world().globals.turn == seatNumber()) computerMove(*this);
  } else if (timer == seat_timer::kEndOfPass) {
    endPassFace(world(), seatNumber());
    if (!online(world())) {
      // played was set when the move was scheduled; left at 1 it would keep scheduleTurn from
      // starting this seat's next move.
      played = 0;
      script_incTurn(world());
    }
  } else {
    obj_player_parent::alarm(timer);
  }
}

void obj_other_player::scheduleTurn() {
  engine::World& w = world();
  if (online(w) || !matchInPlay(w) || w.globals.turn != seatNumber()) return;
  if (w.globals.playSix == 0 && pose == 0 && played == 0 && moveDomino == 0) {
    setAlarm(seat_timer::kComputerMove, kComputerMoveFrames);
    // Without this the alarm would be set anew on every frame and so would not run out.
    played = 1;
  }
  // While the tile glides, script_moveDomino is called once a frame from here.
  if (moveDomino == 1) {
    played = 0;
    script_moveDomino(w, *this, seatNumber());
  }
}

void obj_other_player::showTurnMarker() {
  engine::World& w = world();
  auto* marker = dynamic_cast<TurnMarker*>(w.find(turnMarker));
  if (!marker) return;
  // player holds the seat code online, so it is compared with the server's turn code; offline the
  // seat number is compared with globals.turn.
  const bool onTurn = online(w) ? currentTurnCode(w) == player : w.globals.turn == seatNumber();
  marker->visible = matchInPlay(w) && onTurn && show_stats == 0 && !shell::magnifiedViewOn(w);
}

void obj_other_player::endStep() {
  // The marker is updated second, so a turn that changes during the scheduling shows on the same
  // frame.
  scheduleTurn();
  showTurnMarker();
}

void obj_other_player::draw() {
  if (!shell::magnifiedViewOn(world())) obj_player_parent::draw();
}

// A number outside 1 to 4 gives null, which the love-stamp chain relies on to end.
obj_player_parent* seat(engine::World& world, int number) {
  switch (number) {
    case 1: return world.findFirst<obj_player1>();
    case 2: return world.findFirst<obj_player2>();
    case 3: return world.findFirst<obj_player3>();
    case 4: return world.findFirst<obj_player4>();
    default: return nullptr;
  }
}

characters::AvatarLook otherAvatarLook(engine::Random& r) {
  characters::AvatarLook look;
  look.avatarMouth = r.irandomRange(0, 7);
  look.avatarEye = r.irandomRange(0, 12);
  look.avatarNose = r.irandomRange(0, 8);
  look.avatarEyebrow = r.irandomRange(0, 2);
  // Mouth and eye are drawn first because they limit the rest. Mouth 6, for instance, forces chin
  // 0 and hair 13 to 25; mouth 2 with eye 4 leaves chin 0 to 3 and hair 0 to 15. Moving a draw
  // would change the faces a given random sequence produces.
  const bool longHair = look.avatarEye == 11 || look.avatarMouth >= 5;
  look.avatarChin = longHair ? 0 : r.irandomRange(0, 3);
  look.avatarHair = longHair ? r.irandomRange(13, 25) : r.irandomRange(0, 15);
  look.skinTone = r.irandomRange(0, 3);
  look.avatarHairColour = r.irandomRange(0, 3);
  look.avatarShades = look.avatarHat = 0;
  return look;
}

void script_initOtherAvatar(obj_player_parent& seat) { seat.setLook(otherAvatarLook(seat.world().random)); }

void placeSeats(engine::RoomBuilder& room) {
  const auto at = [](int s) { return seatLayout(s).seat; };
  obj_player_parent* seats[] = {&room.place<obj_player1>(at(1).x, at(1).y), &room.place<obj_player2>(at(2).x, at(2).y),
                                &room.place<obj_player3>(at(3).x, at(3).y), &room.place<obj_player4>(at(4).x, at(4).y)};
  for (int s = 1; s <= 4; ++s) {
    const SeatLayout place = seatLayout(s);
    obj_player_parent& seat = *seats[s - 1];
    // The seat keeps the id and not a pointer, so passBubbleOf and turnMarkerOf look the object up
    // afresh and can answer null.
    seat.passBubble = room.place<PassBubble>(place.passBubble.x, place.passBubble.y, s).id;
    // Seat 1 gets no turn marker.
    if (s != 1) seat.turnMarker = room.place<TurnMarker>(place.seat.x, place.seat.y, s).id;
  }
}

}  // namespace table
