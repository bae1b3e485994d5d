/*
 * Lays out the account screens and registers their builders by room name. Each builder places the
 * shared panel first, then its own heading, fields and buttons, and last the back button and busy
 * label. The buttons find their fields and the label by type at run time, so a screen must hold
 * the types its buttons look for.
 */
#include "online/account_rooms.h"

#include "engine/world.h"
#include "online/account_buttons.h"
#include "online/account_fields.h"
#include "shell/back_action.h"
#include "shell/busy_label.h"
#include "shell/decorations.h"

namespace online {
namespace {

// The screens are laid out on the backdrop: the login on its left half, the recovery on its right; the
// choice and the account creation down its middle.
constexpr double kMiddleX = 381, kLeftX = 208, kRightX = 555;
constexpr double kHeadingY = 150, kFirstFieldY = 230, kSecondFieldY = 320, kButtonY = 400;
constexpr double kRecoveryHeadingY = 175;
// Fields and buttons are placed half their width left of their column's centre, while headings sit
// on the centre line. The login fields start at 208 - 153 = 55 and the login button at 208 - 120 =
// 88.
constexpr double kFieldHalfWidth = 153, kButtonHalfWidth = 120;
constexpr double kBusyY = 510;
constexpr double kChoiceLoginY = 250, kChoiceCreateY = 370, kCreateViewHalfWidth = 150;

void buildChoice(engine::RoomBuilder& b) {
  shell::placePanelScreen(b);
  b.place<obj_loginView>(kMiddleX - kButtonHalfWidth, kChoiceLoginY);
  b.place<obj_createView>(kMiddleX - kCreateViewHalfWidth, kChoiceCreateY);
  b.place<shell::obj_backBtn>(0, 0);
  b.place<shell::obj_loadLbl>(kMiddleX, kBusyY);
}

void buildLogin(engine::RoomBuilder& b) {
  shell::placePanelScreen(b);
  b.place<obj_login>(kLeftX, kHeadingY);
  b.place<obj_lname>(kLeftX - kFieldHalfWidth, kFirstFieldY);
  b.place<obj_lpwd>(kLeftX - kFieldHalfWidth, kSecondFieldY);
  b.place<obj_loginuser>(kLeftX - kButtonHalfWidth, kButtonY);
  b.place<obj_pwdRecoveryPanel>(kRightX, kRecoveryHeadingY);
  // Uses the second field's height, level with the password field on the left, as the recovery has
  // only one field.
  b.place<obj_forgotPwd>(kRightX - kFieldHalfWidth, kSecondFieldY);
  b.place<obj_forgotPwdBtn>(kRightX - kButtonHalfWidth, kButtonY);
  b.place<shell::obj_backBtn>(0, 0);
  b.place<shell::obj_loadLbl>(kMiddleX, kBusyY);
}

void buildCreate(engine::RoomBuilder& b) {
  shell::placePanelScreen(b);
  b.place<obj_createAccount>(kMiddleX, kHeadingY);
  b.place<obj_uname>(kMiddleX - kFieldHalfWidth, kFirstFieldY);
  b.place<obj_pwd>(kMiddleX - kFieldHalfWidth, kSecondFieldY);
  b.place<obj_createUser>(kMiddleX - kButtonHalfWidth, kButtonY);
  b.place<shell::obj_backBtn>(0, 0);
  b.place<shell::obj_loadLbl>(kMiddleX, kBusyY);
}

}  // namespace

void registerAccountRooms(engine::RoomRegistry& rooms) {
  rooms.add("room_createOrLogin", buildChoice);
  // Both names share one builder, so a change to the login layout shows in both rooms.
  rooms.add("room_loginNormal", buildLogin);
  rooms.add("room_mplayLogin", buildLogin);
  rooms.add("room_mplayCreate", buildCreate);
}

}  // namespace online
