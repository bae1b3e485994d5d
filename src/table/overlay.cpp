/*
 * Runs the in-match options overlay and the turn box of the magnified view. The options button
 * creates two panels, which place their own switches and song buttons and hold pauseEvents at 1
 * while they live; pressing it again sets a close timer on both. Switches write straight to the
 * option globals. A song button changes currentSong, which the right panel notices at the end of
 * the step and types out as a new title. The song buttons then stay locked until the songChanged
 * hook releases them.
 */
#include "table/overlay.h"

#include <array>

#include "engine/world.h"
#include "shell/decorations.h"
#include "shell/dialogs.h"
#include "shell/extensions.h"
#include "shell/magnified_view.h"
#include "shell/music.h"
#include "shell/sound_effects.h"
#include "table/match_hooks.h"
#include "table/pop_text.h"
#include "table/seats.h"
#include "table/start_game.h"
#include "table/table_client.h"

namespace table {
namespace {

using common::GameStyle;

constexpr double kButtonX = 20, kButtonY = 12;
constexpr double kPanelTop = 64;
constexpr double kSwitchX = 195, kFirstSwitchY = 155, kSecondSwitchY = 285;
constexpr double kPrevSongX = 56, kNextSongX = 196, kSongY = 265;
constexpr double kFirstCaptionY = 25, kSecondCaptionY = 60;
constexpr int kCaptionSize = 25;
constexpr double kVeilAlpha = 0.2;
constexpr double kTurnBoxScale = 0.3;
constexpr int kMagnifiedView = 1;
// Over the table: the right panel with the veil it draws first, then the left panel, then the switches.
constexpr int kRightPanelDepth = -100, kLeftPanelDepth = -101, kItemDepth = -102;

bool dialogOpen(engine::World& world) { return world.exists<shell::obj_ActionParent>(); }

const engine::View& tableView(engine::World& world) { return world.roomSetup().views[0]; }

std::string styleCaption(int style) {
  switch (static_cast<GameStyle>(style)) {
    case GameStyle::Tavrin: return "Tavrin";
    case GameStyle::StraightSix: return "Straight Six";
    case GameStyle::QuickGame: return "Quick Game";
    case GameStyle::FiveHundred: return "500";
    case GameStyle::TwoFifty: return "250";
    case GameStyle::None: break;
  }
  return {};
}

// One waiting button blocks both, so previous and next cannot overlap.
bool songChanging(engine::World& world) {
  bool waiting = false;
  world.forEach<SongButton>([&](SongButton& b) { waiting = waiting || b.waitForEffect == 1; });
  return waiting;
}

// The seat whose turn it is, 0 for none: `turn` in single play, the server's turn online.
int seatOnTurn(engine::World& world) {
  // Online, currentTurn identifies a player, not a seat, so the seats are searched for the one
  // holding that player. No client, no turn or no match gives 0.
  if (!onlineMatch(world)) return world.globals.turn;
  const TableClient* client = findTableClient(world);
  if (!client || client->currentTurn == common::turn_code::kNoTurn) return 0;
  int seat = 0;
  world.forEach<obj_player_parent>([&](obj_player_parent& p) {
    if (p.player == client->currentTurn) seat = p.seatNumber();
  });
  return seat;
}

// Reaches the items present in the world at the call, so a panel calls it after creating its own.
// The values are absolute, so the second panel's call does not shrink the first one's items again.
void scalePageItems(engine::World& world) {
  world.forEach<shell::obj_optParents>([](shell::obj_optParents& item) {
    item.image_xscale = item.image_yscale = kOverlayItemScale;
    item.depth = kItemDepth;
  });
}

}  // namespace

bool overlayOpen(engine::World& world) { return world.exists<OverlayPanel>(); }

// --- the options button ------------------------------------------------------------------------

void obj_optBtn::create() {
  sprite_index = "spr_tableOptBtn";
  // Clear of the veil, as the one control that closes the overlay again.
  depth = kItemDepth;
}

// The pressed picture shows only when a release could do something: the table is not paused, or
// the pause is the overlay's own.
void obj_optBtn::press() {
  if (world().globals.pauseEvents == 0 || overlayOpen(world())) image_index = 1;
}

void obj_optBtn::releaseAnywhere() { image_index = 0; }

// The click sounds even when a dialog then blocks the action. An open overlay is tested before
// pauseEvents because the overlay itself keeps that at 1; the other order would leave no way to
// close it here.
void obj_optBtn::release() {
  engine::World& w = world();
  shell::script_btnClick(w);
  if (dialogOpen(w)) return;
  if (overlayOpen(w)) {
    w.forEach<OverlayPanel>([](OverlayPanel& p) { p.setAlarm(overlay_timer::kClose, kOverlayCloseFrames); });
  } else if (w.globals.pauseEvents == 0) {
    w.instance_create<obj_gameOptions>(0, 0);
    w.instance_create<obj_gameOptions2>(0, 0);
  }
}

// --- the panels --------------------------------------------------------------------------------

void OverlayPanel::openAt(const char* sprite, bool rightSide) {
  const engine::View& view = tableView(world());
  // The sprite is set before its width is read for the right-hand position. In a view 800 wide
  // starting at 0, a panel 250 wide would stand at x 550.
  sprite_index = sprite;
  x = rightSide ? view.x + view.width - shell::spriteWidth(*this) : view.x;
  y = view.y + kPanelTop;
  depth = rightSide ? kRightPanelDepth : kLeftPanelDepth;
}

void OverlayPanel::beginStep() {
  // A dialog that opened and closed over the overlay must not unfreeze the table beneath it.
  world().globals.pauseEvents = 1;
}

// Runs once for each panel. If the first to go clears the pause and the other sets it again in
// beginStep, the other's own destroy clears it. An open dialog keeps the table paused.
void OverlayPanel::destroy() {
  shell::clearPageItems(world());
  if (!dialogOpen(world())) world().globals.pauseEvents = 0;
}

void OverlayPanel::alarm(int timer) {
  if (timer == overlay_timer::kClose) instance_destroy();
}

// Both captions are centred on the panel's middle; the pairs hold pointers, so the strings are not
// copied each frame.
void OverlayPanel::drawWithCaptions(const std::string& first, const std::string& second) {
  drawSelf();
  const double w = shell::spriteWidth(*this);
  for (const auto& [text, offset] : {std::pair{&first, kFirstCaptionY}, std::pair{&second, kSecondCaptionY}}) {
    // In the face every other caption of this size at the table takes.
    engine::TextDraw caption = popText(kCaptionSize, *text, x + w / 2, y + offset);
    caption.halign = engine::HAlign::Centre;
    world().renderer().drawText(caption);
  }
}

void obj_gameOptions::create() {
  engine::World& w = world();
  shell::magnifiedViewOff(w);
  openAt("spr_overlayLeft", false);
  w.instance_create<obj_SoundOnGR>(x + kSwitchX, y + kFirstSwitchY);
  w.instance_create<obj_VoiceOnGR>(x + kSwitchX, y + kSecondSwitchY);
  scalePageItems(w);
  // Pauses at once, without waiting for the first beginStep.
  w.globals.pauseEvents = 1;
  styleText = styleCaption(w.globals.gameStyle);
  partnerText = w.globals.teamPlay == 1 ? "Partner" : "Cut Throat";
}

void obj_gameOptions::draw() { drawWithCaptions(styleText, partnerText); }

void obj_gameOptions2::create() {
  engine::World& w = world();
  openAt("spr_overlayRight", true);
  // Starting with the current title keeps the first endStep from taking it for a change of song.
  title.TitleText = songTitle(w.globals.currentSong);
  w.instance_create<obj_MusicOnGR>(x + kSwitchX, y + kFirstSwitchY);
  w.instance_create<obj_PrevSong>(x + kPrevSongX, y + kSongY);
  w.instance_create<obj_NextSong>(x + kNextSongX, y + kSongY);
  scalePageItems(w);
}

void obj_gameOptions2::endStep() {
  const std::string song = songTitle(world().globals.currentSong);
  // A new title types from its start; the restart scheduled for the old one must not cut it short.
  if (song != title.TitleText) setAlarm(overlay_timer::kRestartTyping, 0);
  // When step reports true, typing starts over after kFrameRate frames, which is one second. This
  // follows the cancelling above, so a restart asked for in this step survives.
  if (title.step(song)) setAlarm(overlay_timer::kRestartTyping, common::kFrameRate);
}

void obj_gameOptions2::alarm(int timer) {
  if (timer == overlay_timer::kRestartTyping) title.restart();
  // The base class handles the close timer; without this call the right panel would stay open.
  OverlayPanel::alarm(timer);
}

void obj_gameOptions2::draw() {
  const engine::RoomSetup& room = world().roomSetup();
  // The veil covers the whole room and comes before the panel, which would otherwise be darkened
  // too.
  world().renderer().drawRect(0, 0, room.width, room.height, engine::kBlack, kVeilAlpha, false);
  drawWithCaptions(caption, title.shown());
}

// --- the switches ------------------------------------------------------------------------------

void OverlaySwitch::create() {
  sprite_index = "spr_toggle";
  image_index = world().globals.*option == 1 ? 1 : 0;
}

// The new state is the opposite of the picture shown. The global is written before turned runs, so
// code called from there already sees the new setting.
void OverlaySwitch::press() {
  const bool on = static_cast<int>(image_index) == 0;
  image_index = on ? 1 : 0;
  world().globals.*option = on ? 1 : 0;
  turned(on);
}

// Switching on with currentSong at 0 goes through script_GameMusic; with a song already set,
// script_ChangeMusic is used.
void obj_MusicOnGR::turned(bool on) {
  engine::World& w = world();
  if (!on) {
    shell::script_StopMusic(w);
  } else if (w.globals.currentSong == 0) {
    shell::script_GameMusic(w);
  } else {
    shell::script_ChangeMusic(w);
  }
}

// --- the song buttons --------------------------------------------------------------------------

void SongButton::create() {
  sprite_index = step > 0 ? "spr_nextSong" : "spr_prevSong";
  image_index = 0;
  waitForEffect = 0;
}

void SongButton::press() {
  if (!songChanging(world())) image_index = 1;
}

void SongButton::releaseAnywhere() { image_index = 0; }

// Does nothing with music off or outside a running match. Otherwise the button locks itself before
// changing currentSong, and the lock lasts until songChanged clears waitForEffect.
void SongButton::release() {
  engine::World& w = world();
  if (songChanging(w)) return;
  image_index = 0;
  const obj_startGame* game = controller(w);
  if (w.globals.playMusic != 1 || !game || game->playMatch != 1) return;
  waitForEffect = 1;
  w.globals.currentSong = shell::steppedValue(w.globals.currentSong, step, shell::kMatchTracks);
  shell::script_radioEffect(w);
}

// --- the magnified turn box ----------------------------------------------------------------------

TurnBoxPlace magnifiedTurnBox(int seat) {
  static constexpr std::array<TurnBoxPlace, 4> kPlaces{{{197, 284, 0}, {575, 62, 270}, {197, 5, 0}, {17, 62, 270}}};
  return kPlaces.at(static_cast<std::size_t>(seat - 1));
}

// Draws only in the pass of the magnified view, and only for a seat from 1 to 4, which
// magnifiedTurnBox requires.
void obj_magnifyTurn::draw() {
  engine::World& w = world();
  const obj_startGame* game = controller(w);
  if (w.view_current() != kMagnifiedView || !game || game->playMatch != 1) return;
  const int seat = seatOnTurn(w);
  if (seat < 1 || seat > 4) return;
  const engine::View& magnified = w.roomSetup().views[1];
  const TurnBoxPlace place = magnifiedTurnBox(seat);
  engine::SpriteDraw box;
  box.sprite = "spr_turnBox";
  // Places are relative to the magnified view, so the box follows it: with the view at x 100, seat
  // 2's box is drawn at 675.
  box.x = magnified.x + place.x;
  box.y = magnified.y + place.y;
  box.xscale = box.yscale = kTurnBoxScale;
  box.angle = place.angle;
  w.renderer().drawSprite(box);
}

// --- wiring ------------------------------------------------------------------------------------

void placeOverlay(engine::RoomBuilder& room) { room.place<obj_optBtn>(kButtonX, kButtonY); }

// The existence check keeps repeated calls from stacking turn boxes. songChanged is what unlocks
// the song buttons after a change.
void installOverlayHooks(MatchHooks& hooks, shell::ShellExtensions& shell) {
  hooks.createMagnifyTurn = [](engine::World& w) {
    if (!w.exists<obj_magnifyTurn>()) w.instance_create<obj_magnifyTurn>(0, 0);
  };
  shell.songChanged = [](engine::World& w) { w.forEach<SongButton>([](SongButton& b) { b.waitForEffect = 0; }); };
}

}  // namespace table
