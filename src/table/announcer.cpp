/*
 * Turns a script name into sound: the name is looked up in one fixed table, a sound is drawn from
 * its row, and the row's flags decide whether it is heard, remembered and followed by a timer. The
 * named functions enter through say and outside names through announce; both meet in speak, so a
 * change there reaches every line. A call can leave behind a handle in `currentSoundId` and timers
 * on the controller or seat 4.
 */
#include "table/announcer.h"

#include <algorithm>
#include <vector>

#include "shell/sound_effects.h"
#include "table/seats.h"
#include "table/start_game.h"

namespace table {
namespace {

using Sounds = std::vector<std::string_view>;

// One row of the table. The rows are filled by position, so a field added or moved in the middle
// would shift the meaning of the flags already written there; a new field belongs at the end, with
// a default.
struct VoiceLine {
  std::string_view script;
  Sounds sounds;  // one is drawn, each as likely
  bool yields = false;  // silent while the exit question speaks
  bool kept = false;    // goes to `currentSoundId`
  // -1 arms nothing; a value from 0 up is taken as a timer number.
  int followUp = -1;    // the controller's timer armed with the line's length
  // Lets speak go on with the voice off, so that the timer is armed all the same. Of the rows,
  // script_blockLove alone sets it, for kTavrinGivenLine.
  bool followUpWithVoiceOff = false;
  bool startsLoveStamps = false;  // seat 4's love-stamp chain, with the voice on or off
};

const Sounds kBlocked{"vo_blockedGame1", "vo_blockedGame2", "vo_blockedGame3"};
const Sounds kKey{"vo_keyGame"};

// Built at the first call and kept for the rest of the run, so the row pointers that findLine
// hands out stay valid.
const std::vector<VoiceLine>& voiceLines() {
  namespace t = start_timer;
  static const std::vector<VoiceLine> lines{
      {"script_Double6Pose", {"vo_double6pose1"}},
      {"script_Double6Pose2", {"vo_double6pose2"}, true},
      {"script_pass", {"vo_pass1"}, true},
      {"script_posePass", {"vo_posePass"}, true},
      {"script_playerTurn", {"vo_playerTurn"}, true},
      {"script_playerPose", {"vo_playerPose"}, true},
      {"script_gameWin", {"vo_gameWin", "vo_gameWin2"}, true, true},
      {"script_partnerWin", {"vo_partnerWin"}, true, true},
      {"script_goodGame", {"vo_goodGame"}, true, true},
      {"script_keyWin", kKey, true, true, t::kGameWinLine},
      {"script_keyPartnerWin", kKey, true, true, t::kPartnerWinLine},
      {"script_keySetWin", kKey, true, true, t::kGoodGameLine},
      {"script_keyLost", kKey, true, true, t::kBlockGameLostLine},
      {"script_keySetLost", kKey, true, true, t::kSetLostLine},
      {"script_blockGame", kBlocked, false, true},
      {"script_blockWin", kBlocked, true, true, t::kGameWinLine},
      {"script_blockLoss", kBlocked, true, true, t::kBlockGameLostLine},
      {"script_blockSetWin", kBlocked, true, true, t::kGoodGameLine},
      // A blocked game that reaches the points target is cheered like one that wins the set.
      {"script_block500Win", kBlocked, true, true, t::kGoodGameLine},
      {"script_blockSetLost", kBlocked, true, true, t::kSetLostLine},
      {"script_blockLove", kBlocked, true, true, t::kTavrinGivenLine, true},
      {"script_gameLost",
       {"vo_gameLost1", "vo_gameLost2", "vo_gameLost3", "vo_gameLost4", "vo_gameLost5", "vo_gameLost6", "vo_gameLost7",
        "vo_gameLost8", "vo_gameLost9", "vo_gameLost10", "vo_gameLost11", "vo_gameLost12"},
       false, true},
      {"script_blockGameLost",
       {"vo_gameLost1", "vo_gameLost2", "vo_gameLost3", "vo_gameLost5", "vo_gameLost6", "vo_gameLost7", "vo_gameLost7",
        "vo_gameLost8", "vo_gameLost9", "vo_gameLost10", "vo_gameLost11", "vo_gameLost12"},
       false, true},
      {"script_setLost", {"vo_setLost1", "vo_setLost2", "vo_setLost3", "vo_setLost4", "vo_setLost5"}, false, true},
      {"script_setLostPartners",
       {"vo_setLost_Part1", "vo_setLost_Part2", "vo_setLost_Part3", "vo_setLost_Part4", "vo_setLost_Part5"}, false, true},
      {"script_tavrinGiven", {"vo_tavrinGiven", "vo_whoWantsTavrin"}, true, true, -1, false, true},
  };
  return lines;
}

const VoiceLine* findLine(std::string_view script) {
  const auto& lines = voiceLines();
  const auto it = std::find_if(lines.begin(), lines.end(), [&](const VoiceLine& l) { return l.script == script; });
  return it == lines.end() ? nullptr : &*it;
}

void speak(engine::World& world, const VoiceLine& line) {
  common::GlobalState& g = world.globals;
  const bool voiceOn = g.playVoice == 1;
  // With the voice off a line ends here, before a random number is drawn, except for
  // script_blockLove and script_tavrinGiven, which go on to arm their timers.
  if (!voiceOn && !line.followUpWithVoiceOff && !line.startsLoveStamps) return;
  // The argument is the highest index: a row of three sounds passes 2, a row of one passes 0, and
  // a row must not be empty. The draw comes before the silence test because the timer below needs
  // the chosen sound's length even when it isn't played.
  const int drawn = world.random.irandom(static_cast<int>(line.sounds.size()) - 1);
  const std::string_view sound = line.sounds[static_cast<std::size_t>(drawn)];
  // A yielding line that meets the exit question skips only the playing: `currentSoundId` keeps
  // its former handle, and the timers below are armed as usual.
  if (voiceOn && !(line.yields && world.audio().isSoundPlaying(kExitLine))) {
    const engine::SoundHandle handle = world.audio().play(sound, false);
    if (line.kept) g.currentSoundId = handle;
  }
  // For script_keyWin this arms kGameWinLine with the frames of vo_keyGame. sound.data() carries
  // no length, so the table's sounds must end in a zero, as the literals do.
  if (line.followUp >= 0)
    if (obj_startGame* game = controller(world)) game->setAlarm(line.followUp, shell::framesToHear(world, sound.data()));
  // Counts from now and not from the end of the line; without a seat 4 object nothing is armed.
  if (line.startsLoveStamps)
    if (obj_player4* left = world.findFirst<obj_player4>()) left->setAlarm(seat_timer::kLoveStamp, kLoveStampStartFrames);
}

// Dereferences the lookup without a test, so `script` must be in the table: a row and the function
// below that names it have to be renamed together.
void say(engine::World& world, std::string_view script) { speak(world, *findLine(script)); }

}  // namespace

// True means that the name was found, not that anything was heard: with the voice off, or silenced
// by the exit question, a known line still returns true.
bool announce(engine::World& world, std::string_view script) {
  const VoiceLine* line = findLine(script);
  if (line) speak(world, *line);
  return line != nullptr;
}

// Each name returned here needs a table row of the same spelling, or announce finds nothing and
// returns false.
std::string_view scriptOf(rules::AnnouncerLine line) {
  using L = rules::AnnouncerLine;
  switch (line) {
    case L::BlockGame: return "script_blockGame";
    case L::BlockLove: return "script_blockLove";
    case L::BlockSetLost: return "script_blockSetLost";
    case L::BlockLoss: return "script_blockLoss";
    case L::BlockSetWin: return "script_blockSetWin";
    case L::Block500Win: return "script_block500Win";
    case L::BlockWin: return "script_blockWin";
    case L::TavrinGiven: return "script_tavrinGiven";
    case L::KeySetWin: return "script_keySetWin";
    case L::GoodGame: return "script_goodGame";
    case L::KeyPartnerWin: return "script_keyPartnerWin";
    case L::KeyWin: return "script_keyWin";
    case L::PartnerWin: return "script_partnerWin";
    case L::GameWin: return "script_gameWin";
    case L::KeySetLost: return "script_keySetLost";
    case L::SetLostPartners: return "script_setLostPartners";
    case L::SetLost: return "script_setLost";
    case L::KeyLost: return "script_keyLost";
    case L::GameLost: return "script_gameLost";
  }
  return "script_blockGame";
}

void script_Double6Pose(engine::World& world) { say(world, "script_Double6Pose"); }
void script_Double6Pose2(engine::World& world) { say(world, "script_Double6Pose2"); }
void script_pass(engine::World& world) { say(world, "script_pass"); }
void script_posePass(engine::World& world) { say(world, "script_posePass"); }
void script_playerTurn(engine::World& world) { say(world, "script_playerTurn"); }
void script_playerPose(engine::World& world) { say(world, "script_playerPose"); }
void script_gameWin(engine::World& world) { say(world, "script_gameWin"); }
void script_partnerWin(engine::World& world) { say(world, "script_partnerWin"); }
void script_goodGame(engine::World& world) { say(world, "script_goodGame"); }
void script_keyWin(engine::World& world) { say(world, "script_keyWin"); }
void script_keyPartnerWin(engine::World& world) { say(world, "script_keyPartnerWin"); }
void script_keySetWin(engine::World& world) { say(world, "script_keySetWin"); }
void script_keyLost(engine::World& world) { say(world, "script_keyLost"); }
void script_keySetLost(engine::World& world) { say(world, "script_keySetLost"); }
void script_blockGame(engine::World& world) { say(world, "script_blockGame"); }
void script_blockWin(engine::World& world) { say(world, "script_blockWin"); }
void script_blockLoss(engine::World& world) { say(world, "script_blockLoss"); }
void script_blockSetWin(engine::World& world) { say(world, "script_blockSetWin"); }
void script_blockSetLost(engine::World& world) { say(world, "script_blockSetLost"); }
void script_blockLove(engine::World& world) { say(world, "script_blockLove"); }
void script_block500Win(engine::World& world) { say(world, "script_block500Win"); }
void script_gameLost(engine::World& world) { say(world, "script_gameLost"); }
void script_blockGameLost(engine::World& world) { say(world, "script_blockGameLost"); }
void script_setLost(engine::World& world) { say(world, "script_setLost"); }
void script_setLostPartners(engine::World& world) { say(world, "script_setLostPartners"); }
void script_tavrinGiven(engine::World& world) { say(world, "script_tavrinGiven"); }

}  // namespace table
