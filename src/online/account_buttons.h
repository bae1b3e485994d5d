#pragma once
// The buttons of the account screens: the choice between logging in and creating an account, the login,
// the account creation over the account service, and the request for a password-reset mail.

#include <memory>

#include "common/types.h"
#include "engine/http.h"
#include "shell/button.h"

namespace online {

inline constexpr const char* kCredentialsRequired = "Email address and#Password required";
inline constexpr const char* kNoNetwork = "No internet#connection detected";
inline constexpr const char* kEmailRequired = "Email address#required";
inline constexpr const char* kEmailOnItsWay = "An Email#should arrive#shortly";
inline constexpr int kAccountRequestFrames = 60 * common::kFrameRate;

// The choice screen's two ways on; both wait for a chosen game type.
class obj_loginView : public shell::Button {
 public:
  void create() override;

 protected:
  void act() override;
};

class obj_createView : public shell::Button {
 public:
  void create() override;

 protected:
  void act() override;
};

// The buttons that act on any release on them, wherever the press began; each plays its click itself.
class AccountButton : public shell::Button {
 public:
  AccountButton() : shell::Button({.lock = true, .transition = false, .click = false, .armed = false}) {}
};

// Stores the credentials and has a new game-server client log in with them.
class obj_loginuser : public AccountButton {
 public:
  void create() override;

 protected:
  void act() override;
};

// Asks the account service to create the account typed on the screen. Creating does not log in.
class obj_createUser : public AccountButton {
 public:
  int post = 0;       // the number of the pending request
  int timeout = 1;    // 1: no request pending; 0: one is
  int validated = 0;  // the result of a character check, reset after each

  void create() override;
  void step() override;
  void alarm(int timer) override;
  void httpReply(int request, int status, const std::string& body) override;

 protected:
  void act() override;

 private:
  bool checksPass(const std::string& address, const std::string& password);
  // Runs one character check on `validated`, which it leaves reset.
  bool passes(void (*check)(int&, std::string_view), std::string_view text);
  void endRequest();
  std::unique_ptr<engine::HttpClient> http_;
};

// Asks the account service to mail a password-reset link. What it tells the player follows the service's
// answer: accepted, refused with its reason, or not reached.
class obj_forgotPwdBtn : public AccountButton {
 public:
  int post = 0;  // the number of the pending request, 0 when none

  void create() override;
  void step() override;
  void httpReply(int request, int status, const std::string& body) override;

 protected:
  void act() override;

 private:
  std::unique_ptr<engine::HttpClient> http_;
};

// The headings of the screens.
class obj_login : public engine::Instance {
 public:
  void create() override;
};
class obj_createAccount : public engine::Instance {
 public:
  void create() override;
};
class obj_pwdRecoveryPanel : public engine::Instance {
 public:
  void create() override;
};

}  // namespace online
