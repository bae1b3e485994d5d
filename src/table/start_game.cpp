/*
 * Runs the table from the deal to the opening move, and from one game to the next. In single play
 * create() deals at once; online the deal waits until totPlayer reaches 4 and a one-frame alarm
 * fires. After the deal openWithDoubleSix asks for the opening, and endStep glides the tile to the
 * centre once startGame_ and the tile's played flag are both 1. Later games start from the
 * kNextGame alarm, which clears the room, deals again and takes the leader from matchWinner or,
 * online, from the client's currentTurn.
 */
#include "table/start_game.h"

#include "rules/seats.h"
#include "rules/tiles.h"
#include "shell/magnified_view.h"
#include "shell/music.h"
#include "table/clean_up.h"
#include "table/deal.h"
#include "table/glide.h"
#include "table/markers.h"
#include "table/match_hooks.h"
#include "table/seat_marks.h"
#include "table/seats.h"
#include "table/table_client.h"
#include "table/targets.h"
#include "table/tile.h"

namespace table {
namespace {

constexpr int kLoveBrokenFrames = 60;
constexpr int kBlockedCaptionFrames = 60;
const std::string kBlockedGame = "Blocked Game";

void announce(engine::World& world, const std::string& line) { callHook(matchHooks().announce, world, line); }

obj_27* doubleSix(engine::World& world) { return world.findFirst<obj_27>(); }

}  // namespace

std::string tablePicture(int location) { return "bg_location" + std::to_string(location); }

double centreSpotX(engine::World& world) { return world.roomSetup().width / 2.0 - 5; }

obj_startGame* controller(engine::World& world) { return world.findFirst<obj_startGame>(); }

void obj_startGame::create() {
  showTablePicture();
  if (!onlineMatch(world())) {
    playMatch = 1;
    randDomino.reserve(rules::kTileCount);
    blockList.assign(rules::kSeatCount, 0);
    dealAndCreateHands();
    createEndTargets(world());
    openWithDoubleSix();
    callHook(matchHooks().createMagnifyTurn, world());
  }
  shell::script_GameMusic(world());
  // The announcement comes after half a second's worth of frames and the permission to glide after
  // a full one, so the line is under way before the tile moves.
  setAlarm(start_timer::kDoubleSixLine, common::kFrameRate / 2);
  setAlarm(start_timer::kAllowDoubleSix, common::kFrameRate);
}

void obj_startGame::destroy() {
  randDomino.clear();
  blockList.clear();
}

void obj_startGame::showTablePicture() {
  // A location the table does not have shows the first table rather than no table at all.
  const int location = world().globals.location;
  const std::string shown = tablePicture(location >= 1 && location <= kTableLocations ? location : 1);
  // This counter hides the outer location, which is no longer needed once the name in shown is
  // built. Location 7, for example, has given bg_location1 by now. Layers with any other sprite
  // keep their visibility.
  for (int location = 1; location <= kTableLocations; ++location) {
    const std::string picture = tablePicture(location);
    for (engine::BackgroundLayer& layer : world().roomSetup().backgrounds)
      if (layer.sprite == picture) layer.visible = picture == shown;
  }
}

void obj_startGame::dealAndCreateHands() {
  engine::World& w = world();
  script_init(w);
  script_set(*this);
  script_initPlayerHand(w);
  for (int s = 2; s <= 4; ++s) script_initOtherHands(w, s);
  // Runs after the hands have been created, since it sets up the tiles it finds in the room. Tiles
  // of hand 1 keep their scale and lie face up; the others shrink to board size and lie face down.
  w.forEach<obj_d_parent>([](obj_d_parent& tile) {
    const bool human = tile.playerHand == 1;
    if (!human) tile.setScale(kBoardScale);
    tile.image_index = human ? kFaceUp : kFaceDown;
  });
}

// The holder of the double six gets the turn and the tile glides to the centre once allowed.
void obj_startGame::openWithDoubleSix() {
  script_findDoubleSix(*this);
  world().globals.playSix = 1;
  if (const obj_27* six = doubleSix(world())) poseID = six->id;
}

void obj_startGame::endStep() {
  engine::World& w = world();
  if (onlineMatch(w) && totPlayer == 4) {
    // Moving on to 5 makes the condition hold for a single step; left at 4, it would set the alarm
    // again at every step.
    totPlayer = 5;
    setAlarm(start_timer::kFirstOnlineDeal, 1);
  }
  if (w.globals.playPose == 1) movePose(w, poseID);
  if (w.globals.playSix == 1 && startGame_ == 1) {
    obj_27* six = doubleSix(w);
    if (six && six->played == 1) glideDoubleSix();
  }
}

// Called at each end step while the opening is pending. endStep has just found the tile, so the
// pointer is dereferenced without a check here; another caller would have to make that check
// first. A false result from glideTowards means the tile is still on its way.
void obj_startGame::glideDoubleSix() {
  obj_27& six = *doubleSix(world());
  const bool wasInFront = six.inFront();
  if (!glideTowards(six, centreSpotX(world()), kCentreSpotY)) {
    if (!wasInFront) six.image_index = kFaceUp;
    return;
  }
  // Ends the glide: with playSix at 0 endStep no longer calls this method, so the tile lands once.
  world().globals.playSix = 0;
  landOpeningTile(world(), six);
}

void obj_startGame::alarm(int timer) {
  engine::World& w = world();
  switch (timer) {
    case start_timer::kTally: callHook(matchHooks().tally, *this); break;
    case start_timer::kNextGame: startNextGame(); break;
    case start_timer::kBlockedCaption: alternateBlockedCaption(); break;
    case start_timer::kFirstOnlineDeal: firstOnlineDeal(); break;
    case start_timer::kGameWinLine: announce(w, "script_gameWin"); break;
    case start_timer::kPartnerWinLine: announce(w, "script_partnerWin"); break;
    case start_timer::kTavrinGivenLine: announce(w, "script_tavrinGiven"); break;
    case start_timer::kGoodGameLine: announce(w, "script_goodGame"); break;
    case start_timer::kAllowDoubleSix: startGame_ = 1; break;
    case start_timer::kDoubleSixLine: announce(w, "script_Double6Pose"); break;
    case start_timer::kSetLostLine:
      announce(w, w.globals.teamPlay == 1 ? "script_setLostPartners" : "script_setLost");
      break;
    case start_timer::kBlockGameLostLine: announce(w, "script_blockGameLost"); break;
    default: break;
  }
}

void obj_startGame::firstOnlineDeal() {
  playMatch = 1;
  dealAndCreateHands();
  callHook(matchHooks().createMagnifyTurn, world());
  openWithDoubleSix();
  createEndTargets(world());
}

// Must run before the new deal, because it destroys the tiles in the room. matchWinner and
// loveBroken are left alone on purpose of the flow: leadNextGameSinglePlay still reads them after
// the deal.
void obj_startGame::resetForNextGame() {
  engine::World& w = world();
  auto& g = w.globals;
  g.blockedGame = g.turn = 0;
  g.TopXPos = g.TopYPos = g.BottomXPos = g.BottomYPos = 0;
  g.rotateChk = g.rotateChk_ = 0;
  key = matchResults = topTurnedDown = switchPos = totPlayer = otherPlayed = 0;
  switchDom = engine::kNoone;
  playerTag.clear();
  shell::magnifiedViewOff(w);
  callHook(matchHooks().clearBetweenGames, w);
  w.destroyAll<obj_dir_parent>();
  w.destroyAll<obj_loveStamp>();
  w.forEach<obj_player_parent>([](obj_player_parent& s) { s.resetForNewGame(); });
  w.destroyAll<obj_d_parent>();
  w.destroyAll<obj_add_parent>();
  script_cleanUp(w);
}

void obj_startGame::startNextGame() {
  engine::World& w = world();
  resetForNextGame();
  dealAndCreateHands();
  createCornerMarkers(w);
  shell::script_GameMusic(w);
  // The leader is settled after the deal because a restart looks up the double six among the new
  // tiles.
  if (onlineMatch(w)) leadNextGameOnline();
  else leadNextGameSinglePlay();
  playMatch = 1;
  matchResults = 0;
}

void obj_startGame::letHumanLead() {
  engine::World& w = world();
  if (obj_player_parent* human = seat(w, 1)) human->pose = 1;
  createEndTargets(w);
  // The end targets have to be created before this search. The top one is moved to the centre spot
  // and shown there, as the line has no tile yet to attach to.
  if (obj_addTop* top = w.findFirst<obj_addTop>()) {
    top->x = centreSpotX(w), top->y = kCentreSpotY;
    top->visible = true;
  }
  announce(w, "script_playerPose");
}

void obj_startGame::restartWithDoubleSix() {
  engine::World& w = world();
  announce(w, "script_Double6Pose2");
  openWithDoubleSix();
  // The first game waits for the kAllowDoubleSix alarm; a restart sets the flag itself, so the
  // glide can begin at the next end step that finds the tile marked as played.
  startGame_ = 1;
  if (obj_27* six = doubleSix(w)) six->image_index = kFaceUp;
  createEndTargets(w);
}

void obj_startGame::leadNextGameOnline() {
  engine::World& w = world();
  TableClient* client = findTableClient(w);
  const obj_player_parent* human = seat(w, 1);
  const int turnCode = client ? client->currentTurn : common::turn_code::kNoTurn;
  // Online, player holds a seat code and not the number 1, so it compares directly with the turn
  // code.
  if (human && turnCode == human->player) {
    letHumanLead();
  } else if (turnCode == common::turn_code::kLoveBroken || turnCode == common::turn_code::kTie) {
    if (turnCode == common::turn_code::kLoveBroken) callHook(matchHooks().banner, w, "Love Broken!", kLoveBrokenFrames);
    restartWithDoubleSix();
    // turnCode is a copy, so clearing the client's field here does not disturb the love-broken
    // test that follows.
    client->currentTurn = common::turn_code::kNoTurn;
    if (turnCode == common::turn_code::kLoveBroken)
      w.forEach<obj_player_parent>([](obj_player_parent& s) { s.wins = s.losses = 0; });
  } else {
    createEndTargets(w);
  }
  if (client) client->winner = 0;
}

// matchWinner serves as both result and seat number: with 3, the turn becomes 3, seat 3 gets pose
// 1 and chooseLead is called for seat 3. The global turn was zeroed by the reset, so a restart or
// a missing result leaves it to other code.
void obj_startGame::leadNextGameSinglePlay() {
  engine::World& w = world();
  switch (common::MatchWinner(matchWinner)) {
    case common::MatchWinner::Player1:
      w.globals.turn = 1;
      letHumanLead();
      break;
    case common::MatchWinner::Player2:
    case common::MatchWinner::Player3:
    case common::MatchWinner::Player4:
      w.globals.turn = matchWinner;
      if (obj_player_parent* leader = seat(w, matchWinner)) leader->pose = 1;
      createEndTargets(w);
      callHook(matchHooks().chooseLead, w, matchWinner);
      break;
    case common::MatchWinner::DoubleSixRestart:
      if (loveBroken == 1) {
        loveBroken = 0;
        callHook(matchHooks().banner, w, "Love Broken!", kLoveBrokenFrames);
      }
      restartWithDoubleSix();
      break;
    case common::MatchWinner::None: createEndTargets(w); break;
  }
  // The result is used up here; without a new one, the next start would take the None case and
  // create just the end targets.
  matchWinner = int(common::MatchWinner::None);
}

// Swaps the controller's own playerTag between "Blocked Game" and the result every 60 frames, by
// setting its alarm again. A winning seat tagged "Ana" gives "Ana Wins". The chain stops at the
// first alarm that finds matchResults other than 1.
void obj_startGame::alternateBlockedCaption() {
  if (matchResults != 1) return;
  engine::World& w = world();
  if (playerTag == kBlockedGame) {
    auto winsCaption = [&](const obj_player_parent* s) {
      if (s) playerTag = s->playerTag + " Wins";
    };
    if (onlineMatch(w)) {
      const TableClient* client = findTableClient(w);
      // With 0 no seat is matched, so the caption stays "Blocked Game" and the next alarm looks
      // again.
      const int winner = client ? client->winner : 0;
      if (winner == common::turn_code::kTie) playerTag = "Tie Game";
      else w.forEach<obj_player_parent>([&](obj_player_parent& s) {
        if (winner != 0 && s.player == winner) winsCaption(&s);
      });
    } else if (matchWinner == int(common::MatchWinner::DoubleSixRestart)) {
      playerTag = "Tie Game";
    } else {
      winsCaption(seat(w, matchWinner));
    }
  } else {
    playerTag = kBlockedGame;
  }
  setAlarm(start_timer::kBlockedCaption, kBlockedCaptionFrames);
}

}  // namespace table
