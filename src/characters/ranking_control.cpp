/*
 * Loads one slot's character at creation into the copies this controller inherits, then draws from
 * those copies on every frame. The layout is measured from frame(), so the trash button, the face
 * and the highest-rank line keep their places relative to the backdrop. A press records its x and
 * the matching release turns the page when the pointer moved far enough; draw asks which tab is
 * lit each time, so a turned page needs no other notice.
 */
#include "characters/ranking_control.h"

#include "characters/avatar_create.h"
#include "characters/ranking_delete.h"
#include "characters/save_accesses.h"
#include "characters/screen_fonts.h"
#include "characters/stats_display.h"
#include "engine/world.h"
#include "shell/decorations.h"
#include "shell/option_pages.h"
#include "shell/sound_effects.h"

namespace characters {
namespace {

constexpr double kTrashAcross = 0.90, kTrashDown = 0.83;  // of the backdrop's size
constexpr double kHighestRankDown = 0.68;
// The character's face sits in the header, between its flag and its name.
constexpr double kAvatarAcross = 0.36, kAvatarDown = 0.17;
constexpr double kRankDominoX = 197, kRankDominoY = 394;
constexpr engine::Colour kValueColour{0, 128, 0};
// Gold, so that the account's highest rank reads apart from the character's own rows around it.
constexpr engine::Colour kHighestRankColour{232, 196, 106};
constexpr double kValueGap = 8;

constexpr Lettering kRowLettering{engine::fonts::kBold, 22};
// Small enough that the line, which runs between page 1's rows, stays clear of the rank domino beside it.
constexpr Lettering kHighestRankLettering{engine::fonts::kBody, 18};

void drawRow(engine::Renderer& renderer, const RankingRow& row, double labelRight) {
  engine::TextDraw label = centredText(kRowLettering, row.label, labelRight, row.y, engine::kWhite);
  label.halign = engine::HAlign::Right;
  label.valign = engine::VAlign::Top;
  renderer.drawText(label);
  // The value starts as a copy of its label, so both share font, size and top edge; they meet at
  // `labelRight`, with the gap between them.
  engine::TextDraw value = label;
  value.text = row.value;
  value.x = labelRight + kValueGap;
  value.halign = engine::HAlign::Left;
  value.colour = kValueColour;
  renderer.drawText(value);
}

}  // namespace

PageFrame obj_rankControl::frame() const {
  engine::World& w = world();
  if (const shell::object33* backdrop = w.findFirst<shell::object33>())
    return {backdrop->x, backdrop->y, backdrop->width(), backdrop->height()};
  return {0, 0, double(w.roomSetup().width), double(w.roomSetup().height)};
}

void obj_rankControl::create() {
  engine::World& w = world();
  const PageFrame f = frame();
  // On a backdrop 1000 by 700 with its corner at (0, 0) the button goes to (900, 581). A
  // `charCreate` outside 1 to 3 puts up none.
  createTrashButton(w, w.globals.charCreate, f.left + kTrashAcross * f.width, f.top + kTrashDown * f.height);
  script_initCharDsp(*this, *this, slotSection(w.globals.charCreate));
  // Needs the rank and score that the load above has just filled in, so the two calls cannot
  // change places.
  rules::script_rankTitle(rank_, score_, *this);
  // An empty name means there is no character to show, so no face is created.
  if (!name_.empty())
    w.instance_create<avatarCreate>(f.left + kAvatarAcross * f.width, f.top + kAvatarDown * f.height)
        .setLook(withinRange(look()));
}

void obj_rankControl::pressAnywhere() {
  mx = world().input.pointerX();
  pressSeen_ = true;
}

// Swipes turn the pages whatever the modal lock, like the tabs.
void obj_rankControl::releaseAnywhere() {
  if (!pressSeen_) return;
  pressSeen_ = false;
  engine::World& w = world();
  // A press at x 500 released at 380 gives -120, a leftward move longer than `swipe_min`.
  const int direction = shell::swipeDirection(w.input.pointerX() - mx, swipe_min);
  if (direction == 0) return;
  shell::script_switchDomino(w);
  shell::showPage(w, shell::neighbourPageTab(w, direction < 0));
}

void obj_rankControl::draw() {
  engine::World& w = world();
  engine::Renderer& renderer = w.renderer();
  script_dspStatsSP(*this, *this);
  const PageFrame f = frame();
  const std::string highest = "Highest Rank Earned: Rank " + std::to_string(w.globals.maxRankEarned);
  renderer.drawText(centredText(kHighestRankLettering, highest, f.left + f.width / 2,
                                f.top + kHighestRankDown * f.height, kHighestRankColour));

  const int page = shell::selectedPageTab(w);
  // The domino belongs to page 1 only, and a rank outside 1 to `kTopRank` draws none.
  if (page == 1 && rank_ >= 1 && rank_ <= rules::kTopRank) {
    const std::string domino = "spr_r" + std::to_string(rank_);
    engine::SpriteDraw d;
    d.sprite = domino;
    d.x = kRankDominoX;
    d.y = kRankDominoY;
    renderer.drawSprite(d);
  }
  const RankingPage shown = rankingPage(page, *this, w.globals.maxRankEarned, f);
  for (const RankingRow& row : shown.rows) drawRow(renderer, row, shown.labelRight);
}

}  // namespace characters
