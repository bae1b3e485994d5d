/*
 * Keeps each field's text and its mask in step: the base class handles the key or dialog answer
 * first, then the mask is rebuilt from the resulting input.
 */
#include "online/account_fields.h"

#include "characters/save_accesses.h"
#include "engine/world.h"
#include "shell/text_helpers.h"

namespace online {
namespace {

constexpr double kLabelAbove = 22;

}  // namespace

void AccountField::anyKey() {
  obj_inputParent::anyKey();
  remask();
}

void AccountField::dialogAnswer(int request, bool ok, const std::string& text) {
  obj_inputParent::dialogAnswer(request, ok, text);
  remask();
}

void AccountField::remask() {
  // Counted after unescaping, so escapes add no stars.
  if (masked_) input_ = std::string(shell::characterCount(shell::unescapeHash(input)), '*');
}

void AccountField::clear() {
  input.clear();
  fullInput.clear();
  input_.clear();
}

void AccountField::draw() {
  std::string shown = shownText();
  // Relies on shownText starting with input: that part is swapped for the mask and anything after
  // it is kept.
  if (masked_) shown = input_ + shown.substr(input.size());
  drawLabelled(label_, kLabelAbove, shown);
}

void obj_lname::create() {
  AccountField::create();
  const std::string last = characters::lastLogin(world());
  fullInput = shell::escapeHash(last);
  input = shell::escapeHash(shell::firstCharacters(last, kAccountFieldLimit));
}

}  // namespace online
