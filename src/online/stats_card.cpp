/*
 * Shows one player's figures over the table and keeps the table locked meanwhile. openStatsCard
 * takes the lock, creates the card and fills it with the server's strings, which are parsed only
 * when they are drawn or turned into a title. The card and its buttons share the waiting flag: an
 * add request sets it, the rule from registerStatsCardRules clears it, and in between the buttons
 * do nothing. Closing runs through alarm 0 to destroy, which removes the buttons and releases the
 * lock.
 */
#include "online/stats_card.h"

#include <charconv>

#include "characters/nation_table.h"
#include "common/sprite_catalog.h"
#include "engine/world.h"
#include "online/broad_client.h"
#include "rules/ranks.h"
#include "shell/dialogs.h"
#include "shell/extensions.h"
#include "shell/magnified_view.h"
#include "shell/room_numbers.h"
#include "shell/text_helpers.h"
#include "table/pop_text.h"

namespace online {
namespace {

constexpr int kCardDepth = -8000, kCardButtonDepth = -8001;
constexpr double kCardXScale = 1.8, kCardYScale = 1.5, kCardTop = 0.01;
constexpr double kDefaultWidth = 460, kDefaultHeight = 400;
constexpr double kFlagX = 15, kFlagY = 50, kFlagScale = 0.65;
constexpr double kLineStep = 40, kLovesGap = 50, kNameGap = 35;
constexpr engine::Colour kFigureGreen{0, 128, 0};
constexpr int kCloseFrames = 2;

// The whole text must be one number that fits an int: "12" gives 12, while "12a", an empty text
// and an overflowing one give nullopt.
std::optional<int> numberIn(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A figure with its thousands separators; a text that is no number is shown as it came.
std::string figure(const std::string& text) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return text;
  return shell::script_numFormat(value);
}

// The caption is right-aligned to end at x and the figure is placed at x + 1, so captions of
// different lengths share one column edge.
void drawPair(engine::Renderer& r, const char* label, const std::string& value, double x, double y) {
  engine::TextDraw caption = table::popText(21, label, x, y);
  caption.halign = engine::HAlign::Right;
  caption.colour = engine::kWhite;
  r.drawText(caption);
  const std::string shown = figure(value);
  engine::TextDraw number = table::popText(21, shown, x + 1, y);
  number.colour = kFigureGreen;
  r.drawText(number);
}

oFullCharInfo* openCard(engine::World& world) { return world.findFirst<oFullCharInfo>(); }

}  // namespace

// An unknown sprite falls back to the default size, so the layout still works: 460 * 1.8 gives
// 828.
double oFullCharInfo::cardWidth() const {
  const common::SpriteInfo* info = common::findSprite(sprite_index);
  return (info ? info->width : kDefaultWidth) * image_xscale;
}

double oFullCharInfo::cardHeight() const {
  const common::SpriteInfo* info = common::findSprite(sprite_index);
  return (info ? info->height : kDefaultHeight) * image_yscale;
}

void oFullCharInfo::create() {
  engine::World& w = world();
  shell::magnifiedViewOff(w);
  // Sprite and scale must be set before the position, since cardWidth and cardHeight read them.
  sprite_index = "spr_statsCard";
  image_xscale = kCardXScale;
  image_yscale = kCardYScale;
  depth = kCardDepth;
  const engine::RoomSetup& room = w.roomSetup();
  const engine::View& view = room.views[0];
  // A view without a width or height counts as unset on that axis, and the room's own size from 0
  // is used.
  const double viewX = view.width > 0 ? view.x : 0, viewY = view.height > 0 ? view.y : 0;
  const double viewWidth = view.width > 0 ? view.width : room.width;
  const double viewHeight = view.height > 0 ? view.height : room.height;
  // Centred across the view: with a view 1000 wide at 0 and a card 828 wide, x is 500 - 414 = 86.
  x = viewX + viewWidth / 2 - cardWidth() / 2;
  y = viewY + kCardTop * viewHeight;
  // The buttons are kept by id, not by pointer, so destroy can look up whether each one still
  // exists.
  addFriend_ = w.instance_create<oInfoAddFriendBtn>(x + 0.55 * cardWidth(), y + 0.15 * cardHeight()).id;
  close_ = w.instance_create<oInfoCloseBtn>(x + 0.75 * cardWidth(), y + 0.85 * cardHeight()).id;
}

void oFullCharInfo::fill(const protocol::CharStatsRecord& s) {
  name = s.name, nat = s.nat, wins = s.wins, setWins = s.setWins, wins500 = s.wins500, wins250 = s.wins250;
  losses = s.losses, setLosses = s.setLosses, losses500 = s.losses500, losses250 = s.losses250;
  blocks = s.blocks, blockWins = s.blockWins, loveGiven = s.loveGiven, loveTaken = s.loveTaken;
  keyWins = s.keyWins, rank = s.rank;
}

// The lock was the card's: closing it gives the table back.
void oFullCharInfo::destroy() {
  engine::World& w = world();
  for (const engine::InstanceId button : {addFriend_, close_})
    if (engine::Instance* b = w.find(button)) b->instance_destroy();
  w.globals.pauseEvents = 0;
}

// The online ranks past the twelve titled ones carry their titles too.
void oFullCharInfo::endStep() {
  // The title is derived here because fill sets only the rank text. A rank that is no number or
  // has no title leaves rankStr as it was.
  const std::optional<int> number = numberIn(rank);
  if (number && !rules::rankTitle(*number).empty()) rankStr = std::string(rules::rankTitle(*number));
}

void oFullCharInfo::alarm(int timer) {
  if (timer == 0) instance_destroy();
}

void oFullCharInfo::draw() {
  drawSelf();
  engine::Renderer& r = world().renderer();
  const double w = cardWidth(), h = cardHeight();
  engine::TextDraw title = table::popText(25, rankStr, x + 0.17 * w, y + 0.12 * h);
  title.colour = engine::kWhite;
  r.drawText(title);
  engine::TextDraw shownName = table::popText(25, name, x + 0.17 * w, y + 0.12 * h + kNameGap);
  shownName.colour = engine::kWhite;
  r.drawText(shownName);
  // A nation that does not parse or is not in the table simply gets no flag.
  if (const std::optional<int> nation = numberIn(nat); nation && characters::isNation(*nation)) {
    engine::SpriteDraw flag;
    flag.sprite = characters::nationFlag(*nation);
    flag.x = x + kFlagX;
    flag.y = y + kFlagY;
    flag.xscale = flag.yscale = kFlagScale;
    r.drawSprite(flag);
  }
  const double leftX = x + 0.3 * w, leftY = y + 0.3 * h;
  // The rows point at the card's own strings, and their order here is the order on screen, which
  // differs from the record's.
  const std::pair<const char*, const std::string*> left[] = {
      {"Wins: ", &wins},         {"Set Wins: ", &setWins},     {"250 Wins: ", &wins250},
      {"500 Wins: ", &wins500},  {"Losses: ", &losses},        {"Set Losses: ", &setLosses},
      {"250 Losses: ", &losses250}, {"500 Losses: ", &losses500}};
  for (std::size_t k = 0; k < std::size(left); ++k)
    drawPair(r, left[k].first, *left[k].second, leftX, leftY + kLineStep * k);
  const double rightX = x + 0.75 * w, rightY = y + 0.38 * h;
  drawPair(r, "Blocks: ", blocks, rightX, rightY);
  drawPair(r, "Block Wins: ", blockWins, rightX, rightY + kLineStep);
  drawPair(r, "Key Wins: ", keyWins, rightX, rightY + 2 * kLineStep);
  // The two love rows stand apart from the rest: the right column's offsets are 0, 40, 80, then
  // 130 and 170.
  const double lovesY = rightY + 2 * kLineStep + kLovesGap;
  drawPair(r, "Loves Given: ", loveGiven, rightX, lovesY);
  drawPair(r, "Loves Taken: ", loveTaken, rightX, lovesY + kLineStep);
}

oFullCharInfo* CardButton::card() { return openCard(world()); }

// Stops the press before the base button sees it. A missing card does not stop it here; act checks
// for that itself.
void CardButton::press() {
  const oFullCharInfo* shown = card();
  if ((shown && shown->waiting == 1) || world().exists<shell::obj_ActionParent>()) return;
  shell::Button::press();
}

void oInfoAddFriendBtn::create() {
  sprite_index = "spr_addFriendBtn";
  depth = kCardButtonDepth;
}

void oInfoAddFriendBtn::act() {
  engine::World& w = world();
  oFullCharInfo* shown = card();
  if (!shown) return;
  // A player's own card leads to a message instead of a request, so waiting stays 0 and the
  // buttons keep working.
  if (shown->name == w.globals.userName) {
    shell::closeDialogs(w);
    shell::openMessage(w, kCannotAddYourself);
    return;
  }
  if (shown->waiting == 1) return;
  oBroadClient* client = w.findFirst<oBroadClient>();
  if (!client) return;
  // Set only once a client is found; without one no request would go out, and the card would stay
  // deaf with no reply to wake it.
  shown->waiting = 1;
  client->friendLookUp = shown->name;
  client->alarm15 = 2;
}

void oInfoCloseBtn::create() {
  sprite_index = "spr_closeBtn";
  depth = kCardButtonDepth;
}

void oInfoCloseBtn::act() {
  oFullCharInfo* shown = card();
  if (!shown || shown->waiting == 1 || world().exists<shell::obj_ActionParent>()) return;
  // Destroying the card also destroys this button, so the alarm puts it off until act has
  // returned.
  shown->setAlarm(0, kCloseFrames);
}

void openStatsCard(engine::World& world, const protocol::CharStatsRecord& stats) {
  // One card at a time: an answer that arrives while a card is open is dropped and does not refill
  // it.
  if (world.room() != shell::roomName(common::RoomNumber::room0) || openCard(world)) return;
  world.globals.pauseEvents = 1;
  // The position 0, 0 does not matter, as create works out the real one.
  world.instance_create<oFullCharInfo>(0, 0).fill(stats);
}

void registerStatsCardRules() {
  shell::extensions().statsCardHoldsLock = [](engine::World& w, shell::GameRoomCondition condition) {
    oFullCharInfo* shown = openCard(w);
    if (!shown) return false;
    // Only the dialog that answers the add request clears waiting; closing another dialog keeps
    // the lock but leaves a pending request pending.
    if (condition == shell::GameRoomCondition::CardReply) shown->waiting = 0;
    return true;
  };
}

}  // namespace online
