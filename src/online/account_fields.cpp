#include "online/account_fields.h"

#include "characters/save_accesses.h"
#include "characters/screen_fonts.h"
#include "engine/world.h"
#include "shell/decorations.h"
#include "shell/text_helpers.h"

namespace online {
namespace {

constexpr double kLabelAbove = 22;
constexpr double kFieldScale = 0.85;

}  // namespace

void AccountField::create() {
  obj_inputParent::create();
  sprite_index = "spr_inputField";
  image_xscale = image_yscale = kFieldScale;
  inputLimit = kAccountFieldLimit;
}

void AccountField::anyKey() {
  obj_inputParent::anyKey();
  remask();
}

void AccountField::dialogAnswer(int request, bool ok, const std::string& text) {
  obj_inputParent::dialogAnswer(request, ok, text);
  remask();
}

void AccountField::remask() {
  if (masked_) input_ = std::string(shell::characterCount(shell::unescapeHash(input)), '*');
}

void AccountField::clear() {
  input.clear();
  fullInput.clear();
  input_.clear();
}

void AccountField::draw() {
  drawSelf();
  engine::Renderer& renderer = world().renderer();
  const double centre = x + shell::spriteWidth(*this) / 2;
  if (!label_.empty())
    renderer.drawText(characters::centredText(characters::kEditorLabelLettering, label_, centre, y - kLabelAbove,
                                              engine::kWhite));
  std::string shown = shownText();
  if (masked_) shown = input_ + shown.substr(input.size());
  renderer.drawText(characters::centredText(characters::kFieldLettering, shown, centre,
                                            y + shell::spriteHeight(*this) / 2, engine::kBlack));
}

void obj_lname::create() {
  AccountField::create();
  const std::string last = characters::lastLogin(world());
  fullInput = shell::escapeHash(last);
  input = shell::escapeHash(shell::firstCharacters(last, kAccountFieldLimit));
}

}  // namespace online
