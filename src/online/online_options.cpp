/*
 * Runs the online options room, where two tabs swap the controls below them and the password page
 * checks its fields before asking for a change. The room itself places the tabs but no page; the
 * first page comes from the room start hook and later ones from tab presses. Each page builder
 * clears the old page first, so typed text does not survive a change of tab. The OK button passes
 * the typed text through passwordChangeRefusal, then either shows the refusal or hands the new
 * password to script_validatePassword.
 */
#include "online/online_options.h"

#include "engine/world.h"
#include "online/account_checks.h"
#include "online/account_fields.h"
#include "shell/back_action.h"
#include "shell/busy_label.h"
#include "shell/decorations.h"
#include "shell/dialogs.h"
#include "shell/extensions.h"
#include "shell/options_controls.h"
#include "shell/sound_effects.h"
#include "shell/text_helpers.h"
#include "shell/transition.h"

namespace online {
namespace {

constexpr const char* kRoom = "room_mplayOptions";
constexpr double kMplayOptionsScale = 0.7, kMplayOptionsHeight = 0.8;
constexpr double kTabScale = 0.8, kGameTabX = 250, kPwdTabX = 470, kTabY = 570;
constexpr double kOkScale = 0.7;
constexpr double kBusyX = 860, kBusyY = 470;
constexpr std::size_t kShortestPassword = 6, kLongestPassword = 25;

void clearPage(engine::World& world) {
  shell::clearPageItems(world);
  // Fields are removed by their own base type. One left behind would remain on the sound page, and
  // typedInto could later read its old text.
  world.destroyAll<shell::obj_inputParent>();
}

// A missing field reads as empty text, which the password check then reports as a field not filled
// in. Only the first field of a type is read, so a page should hold one of each.
template <class Field>
std::string typedInto(engine::World& world) {
  const Field* field = world.findFirst<Field>();
  return field ? field->typedText() : std::string();
}

}  // namespace

void oMplayOptions::create() {
  sprite_index = "spr_optionsBtn";
  image_xscale = image_yscale = kMplayOptionsScale;
  // Centred across the backdrop and 80 percent of the way down it. With a backdrop at x 0, 1000
  // wide, and a button 200 wide, x is 500 - 100 = 400. With no backdrop the button stays where it
  // was created.
  if (const auto* backdrop = world().findFirst<shell::object33>()) {
    x = backdrop->x + backdrop->width() / 2 - shell::spriteWidth(*this) / 2;
    y = backdrop->y + kMplayOptionsHeight * backdrop->height();
  }
}

void oMplayOptions::act() {
  shell::goToRoom(world(), shell::TransitionSlot::LeftRight, common::RoomNumber::room_mplayOptions);
}

void script_mplayOption1(engine::World& world) {
  clearPage(world);
  world.instance_create<shell::object105>(82, 164);
  world.instance_create<shell::obj_SoundOn>(402, 202);
  world.instance_create<shell::obj_SoundOff>(510, 202);
  world.instance_create<shell::object106>(78, 294);
  world.instance_create<shell::obj_MusicOn>(402, 332);
  world.instance_create<shell::obj_MusicOff>(510, 332);
  world.instance_create<shell::oGameVoiceLbl>(76, 426);
  world.instance_create<shell::obj_VoiceOn>(402, 464);
  world.instance_create<shell::obj_VoiceOff>(510, 464);
}

void script_mplayOption2(engine::World& world) {
  clearPage(world);
  world.instance_create<oChangePwdCaption>(110, 168);
  world.instance_create<oCurrentPwdBtn>(144, 254);
  world.instance_create<oNewPwdBtn>(144, 384);
  world.instance_create<oConfirmPwdBtn>(144, 482);
  world.instance_create<oChangePwdOkBtn>(526, 486);
}

OnlineOptionsTab::OnlineOptionsTab(int page, const char* sprite)
    : shell::PressButton({.lock = false, .transition = false, .click = false, .armed = false}),
      page_(page),
      sprite_(sprite) {}

void OnlineOptionsTab::create() {
  sprite_index = sprite_;
  image_xscale = image_yscale = kTabScale;
  // Page 1 starts with the image of a chosen tab, to match the page that the room start hook
  // builds.
  image_index = page_ == 1 ? 1 : 0;
}

void OnlineOptionsTab::act() {
  // Each tab is visited, so choosing one also resets the other. Pressing the tab already chosen
  // builds its page again and empties its fields.
  world().forEach<OnlineOptionsTab>([&](OnlineOptionsTab& tab) { tab.image_index = tab.page_ == page_ ? 1 : 0; });
  if (page_ == 1) script_mplayOption1(world());
  else script_mplayOption2(world());
}

// The heading stands centred over the fields below it.
void oChangePwdCaption::create() {
  sprite_index = "spr_headChangePwd";
  // x already holds the place given by the page builder: from 110, a heading 300 wide moves to
  // 260.
  x += shell::spriteWidth(*this) / 2;
}

// The click option is off because act() calls script_btnClick itself.
oChangePwdOkBtn::oChangePwdOkBtn()
    : shell::ButtonOn<shell::obj_optParents>({.lock = true, .transition = false, .click = false, .armed = false}) {}

void oChangePwdOkBtn::create() {
  sprite_index = "spr_changePwdBtn";
  image_xscale = image_yscale = kOkScale;
}

// The order of the tests decides which message is shown. A new password "abc" retyped as "abd" is
// reported as a mismatch; its length of 3 is looked at only once the two agree.
std::string passwordChangeRefusal(const std::string& current, const std::string& fresh, const std::string& retyped,
                                  const std::string& inUse) {
  if (current.empty() || fresh.empty() || retyped.empty()) return "All fields#are required";
  if (current != inUse) return "Current password#is not correct";
  if (fresh != retyped) return "New and confirmed#passwords do#not match";
  if (fresh == inUse) return "Current and new#passwords are#the same";
  // Both limits are inclusive: 6 and 25 characters pass, 5 and 26 are refused.
  const std::size_t length = shell::characterCount(fresh);
  if (length < kShortestPassword) return "Password must be#atleast 6#characters long";
  if (length > kLongestPassword) return "Password must be#a maximum of#25 characters";
  return {};
}

void oChangePwdOkBtn::act() {
  engine::World& w = world();
  shell::script_btnClick(w);
  const std::string refusal = passwordChangeRefusal(typedInto<oCurrentPwdBtn>(w), typedInto<oNewPwdBtn>(w),
                                                    typedInto<oConfirmPwdBtn>(w), w.globals.pwd);
  // Set before the branch, so events are paused for the refusal message as well as for the
  // request.
  w.globals.pauseEvents = 1;
  if (!refusal.empty()) {
    // Open dialogs go first, so the refusal does not open on top of an older one.
    shell::closeDialogs(w);
    shell::openMessage(w, refusal);
    return;
  }
  script_validatePassword(w, typedInto<oNewPwdBtn>(w), 2);
}

void registerOnlineOptionsRoom(engine::RoomRegistry& rooms) {
  rooms.add(kRoom, [](engine::RoomBuilder& b) {
    shell::placePanelScreen(b);
    b.place<oGameBtn>(kGameTabX, kTabY);
    b.place<oPwdBtn>(kPwdTabX, kTabY);
    b.place<shell::obj_backBtn>(0, 0);
    b.place<shell::obj_loadLbl>(kBusyX, kBusyY);
  });
  // Without this hook the room would open with its tabs and an empty page. It must use the same
  // room name as the builder above.
  shell::extensions().roomStart.set(kRoom, script_mplayOption1);
}

}  // namespace online
