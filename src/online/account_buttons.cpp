/*
 * Drives the buttons of the account screens, from the typed fields to a request and its answer. A
 * press reads the fields and reports any refusal through tell before a request is started. The
 * login puts the credentials in the globals and leaves the sending to a new game-server client.
 * Account creation and password recovery each own an HTTP client, polled from step, and accept a
 * reply only when its number matches the one kept in post.
 */
#include "online/account_buttons.h"

#include "engine/encoding.h"
#include "engine/world.h"
#include "online/account_checks.h"
#include "online/account_fields.h"
#include "online/broad_client.h"
#include "shell/busy_label.h"
#include "shell/dialogs.h"
#include "shell/lost_connection.h"
#include "shell/sound_effects.h"
#include "shell/text_helpers.h"
#include "shell/transition.h"

namespace online {
namespace {

using common::RoomNumber;

// Both limits are allowed lengths: 6 and 25 characters pass, 5 and 26 are refused.
constexpr std::size_t kShortestPassword = 6, kLongestPassword = 25;
constexpr int kAccountCreatedMark = 3;  // the reply's fourth character is "A" when the account was made
constexpr double kRecoveryHeadingScale = 0.74;  // to fit its half of the login screen

void useSprite(engine::Instance& i, const char* sprite) {
  i.sprite_index = sprite;
  i.image_index = 0;
  i.image_speed = 0;
}

// Open dialogs are closed first, so the new message replaces them instead of joining them.
void tell(engine::World& world, const std::string& caption) {
  shell::closeDialogs(world);
  shell::openMessage(world, caption);
}

bool gameTypeChosen(const engine::World& world) {
  return world.globals.gameType != static_cast<int>(common::GameType::None);
}

// The text the player typed, without the field's escapes.
std::string typed(const std::string& fieldText) { return shell::unescapeHash(fieldText); }

}  // namespace

void obj_loginView::create() { useSprite(*this, "spr_loginBtn"); }
void obj_loginView::act() {
  // Without a chosen game type the press does nothing, and no message explains it.
  if (!gameTypeChosen(world())) return;
  shell::goToRoom(world(), shell::TransitionSlot::LeftRight, shell::loginRoomFor(world().platformKind()));
}

void obj_createView::create() { useSprite(*this, "spr_createAcc"); }
void obj_createView::act() {
  if (!gameTypeChosen(world())) return;
  shell::goToRoom(world(), shell::TransitionSlot::LeftRight, RoomNumber::room_mplayCreate);
}

void obj_loginuser::create() { useSprite(*this, "spr_loginBtn"); }
void obj_loginuser::act() {
  engine::World& w = world();
  common::GlobalState& g = w.globals;
  const obj_lname* email = w.findFirst<obj_lname>();
  const obj_lpwd* password = w.findFirst<obj_lpwd>();
  shell::script_btnClick(w);
  // A field that is not in the room is treated like an empty one.
  if (!email || !password || email->input.empty() || password->input.empty()) return tell(w, kCredentialsRequired);
  g.loginName = email->typedText();
  g.pwd = typed(password->input);
  g.pauseEvents = 1;
  // Must be set before the client connects: its connected handler sends the login only for this
  // value.
  g.servCond = kServCondPasswordLogin;
  // With a label in the room, its timer 0 is armed for two frames and no client is replaced here;
  // without one the replacement happens at once.
  if (auto* label = w.findFirst<shell::obj_loadLbl>()) {
    shell::showBusyLabel(w);
    label->setAlarm(0, 2);
  } else {
    replaceClient(w);
  }
}

void obj_createUser::create() {
  useSprite(*this, "SprCreate");
  timeout = 1;
  http_ = std::make_unique<engine::HttpClient>(world(), world().globals.trustedCa);
}

void obj_createUser::step() { http_->poll(); }

// The checks only raise the flag and leave it alone on a failure, so a 1 left from an earlier
// check would let a bad text pass. That is why it is zeroed before the call.
bool obj_createUser::passes(void (*check)(int&, std::string_view), std::string_view text) {
  validated = 0;
  check(validated, text);
  const bool passed = validated == 1;
  validated = 0;
  return passed;
}

// The first test that fails picks the message, and the later ones are not run. For example, "ab_1"
// is refused for its length of 4, while "abc_12" has the required 6 characters and is refused for
// the underscore. The network is tried last, once both texts are acceptable.
bool obj_createUser::checksPass(const std::string& address, const std::string& password) {
  engine::World& w = world();
  const std::size_t length = shell::characterCount(password);
  const char* refusal = nullptr;
  if (length < kShortestPassword) {
    refusal = "Password must be#atleast 6#characters long";
  } else if (length > kLongestPassword) {
    refusal = "Password must be#a maximum of#25 characters";
  } else if (!passes(script_validatePwd, password)) {
    refusal = "Only letters and#numbers allowed#in password";
  } else if (!passes(script_validateUsr, address)) {
    refusal = "Not a valid#email address";
  } else if (!engine::networkReaches(w.globals.webHost)) {
    refusal = kNoNetwork;
  }
  if (refusal) tell(w, refusal);
  return refusal == nullptr;
}

void obj_createUser::act() {
  engine::World& w = world();
  common::GlobalState& g = w.globals;
  obj_uname* email = w.findFirst<obj_uname>();
  obj_pwd* password = w.findFirst<obj_pwd>();
  // Set ahead of the checks, so it also holds when the press ends in a refusal.
  g.pauseEvents = 1;
  shell::script_btnClick(w);
  if (!email || !password || email->input.empty() || password->input.empty()) return tell(w, kCredentialsRequired);
  // Takes every input field out of editing, not just the two read here.
  w.forEach<shell::obj_inputParent>([](shell::obj_inputParent& field) {
    field.inputActive = 0;
    field.image_index = 0;
  });
  const std::string address = email->typedText();
  const std::string secret = typed(password->input);
  if (!checksPass(address, secret)) return;
  g.loginName = address;
  g.pwd = secret;
  // Opens the request: the reply and the timeout alarm act only while this is 0. Whichever comes
  // first sets it back to 1 through endRequest, and the other then returns without a second
  // message.
  timeout = 0;
  shell::showBusyLabel(w, shell::kBusySaving);
  post = http_->post(g.webHost + "createAccount.php",
                     {{"username", address}, {"pwd", engine::base64Encode(secret)}, {"cond", g.serviceCode}});
  setAlarm(0, kAccountRequestFrames);
}

// The request is over, answered or not: the account values were only lent to it.
void obj_createUser::endRequest() {
  engine::World& w = world();
  timeout = 1;
  w.globals.loginName.clear();
  w.globals.pwd.clear();
  if (auto* label = w.findFirst<shell::obj_loadLbl>()) {
    label->visible = false;
    // The press switched the label to its saving sprite; the loading one is put back for the
    // label's next use.
    label->sprite_index = std::string(shell::kBusyLoading);
  }
}

void obj_createUser::httpReply(int request, int status, const std::string& body) {
  if (timeout != 0 || request != post) return;
  engine::World& w = world();
  w.globals.pauseEvents = 1;
  endRequest();
  // An empty body counts as no answer. An error status that carries text still counts as reached,
  // and that text is shown.
  const bool reached = status != engine::kHttpFailed && !body.empty();
  // The size test protects the index: three characters are too few, four are enough, so "abcA"
  // would count as created. The fields are emptied only then, which lets the player correct a
  // refused entry.
  if (reached && body.size() > kAccountCreatedMark && body[kAccountCreatedMark] == 'A') {
    if (auto* email = w.findFirst<obj_uname>()) email->clear();
    if (auto* password = w.findFirst<obj_pwd>()) password->clear();
  }
  tell(w, reached ? body : kUnableToConnect);
}

void obj_createUser::alarm(int timer) {
  // The alarm is not cancelled when a reply arrives, so it can run out after the request has
  // ended; timeout is then 1 and nothing happens.
  if (timer != 0 || timeout != 0) return;
  endRequest();
  tell(world(), kUnableToConnect);
}

void obj_forgotPwdBtn::create() {
  useSprite(*this, "spr_sendBtn");
  http_ = std::make_unique<engine::HttpClient>(world(), world().globals.trustedCa);
}

void obj_forgotPwdBtn::step() { http_->poll(); }

void obj_forgotPwdBtn::act() {
  engine::World& w = world();
  w.globals.pauseEvents = 1;
  shell::script_btnClick(w);
  obj_forgotPwd* field = w.findFirst<obj_forgotPwd>();
  if (!field || field->fullInput.empty()) return tell(w, kEmailRequired);
  if (!engine::networkReaches(w.globals.webHost)) return tell(w, kNoNetwork);
  // The address is encoded so that characters such as "&" cannot split the query. It is read from
  // the field here, so the field may be cleared only afterwards.
  post = http_->get(w.globals.webHost + "pwdResetEmail.php?username=" + engine::urlEncode(field->typedText()));
  field->clear();
  shell::closeDialogs(w);
  shell::showBusyLabel(w);
}

// A mail is promised only when the service took the request; its refusal is shown as it gave it.
void obj_forgotPwdBtn::httpReply(int request, int status, const std::string& body) {
  if (post == 0 || request != post) return;
  engine::World& w = world();
  // Back to 0, so a repeated reply with the same number is dropped.
  post = 0;
  shell::hideBusyLabel(w);
  if (status == engine::kHttpFailed || body.empty()) return tell(w, kUnableToConnect);
  // Status 200 with a body gives the fixed caption and any other status shows the body itself; an
  // empty body was already reported as unable to connect, even with 200.
  tell(w, status == 200 ? std::string(kEmailOnItsWay) : body);
}

void obj_login::create() { useSprite(*this, "spr_headLogin"); }
void obj_createAccount::create() { useSprite(*this, "spr_headCreateAccount"); }
void obj_pwdRecoveryPanel::create() {
  useSprite(*this, "spr_headForgotPwd");
  image_xscale = image_yscale = kRecoveryHeadingScale;
}

}  // namespace online
