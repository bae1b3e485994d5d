#pragma once
// The text fields of the account screens: the e-mail address and password of the login and account
// screens, and the address of the password recovery. Each shows at most 35 characters; the whole text
// typed into the system's dialog is kept and sent. A password field draws one "*" a character.

#include <string>

#include "characters/labelled_field.h"

namespace online {

inline constexpr int kAccountFieldLimit = 35;
// The game server's words for a password changed; any other answer leaves the password as it was.
inline constexpr const char* kPasswordChanged = "Password has#been changed";

class AccountField : public characters::LabelledField {
 public:
  AccountField(std::string label, std::string prompt, bool masked, bool offersText)
      : LabelledField(kAccountFieldLimit),
        label_(std::move(label)), prompt_(std::move(prompt)), masked_(masked), offersText_(offersText) {}

  std::string input_;  // a password field's mask: one "*" for each character of `input`

  void anyKey() override;
  void dialogAnswer(int request, bool ok, const std::string& text) override;
  void draw() override;

  // Empties the text and its mask.
  void clear();

 protected:
  std::string prompt() const override { return prompt_; }
  bool keepsWholeAnswer() const override { return true; }
  std::string dialogDefault() const override { return offersText_ ? typedText() : std::string(); }

 private:
  void remask();
  const std::string label_;
  const std::string prompt_;
  const bool masked_;
  const bool offersText_;  // the system's dialog starts with the whole text (else empty)
};

// The login screen.
class obj_lname : public AccountField {
 public:
  obj_lname() : AccountField("Email Address", "Enter Email Address:", false, true) {}
  // Offers the address of the last accepted login.
  void create() override;
};
class obj_lpwd : public AccountField {
 public:
  obj_lpwd() : AccountField("Password", "Enter Password:", true, false) {}
};
class obj_forgotPwd : public AccountField {
 public:
  obj_forgotPwd() : AccountField("", "Enter Email Address:", false, false) {}
};

// The account-creation screen.
class obj_uname : public AccountField {
 public:
  obj_uname() : AccountField("Email Address", "Enter Email Address:", false, true) {}
};
class obj_pwd : public AccountField {
 public:
  obj_pwd() : AccountField("Password", "Enter Password:", true, false) {}
};

// The password change's fields (the online options screen places them): the password in use, the new
// one and the new one again.
class PasswordChangeField : public AccountField {
 public:
  PasswordChangeField(std::string label, std::string prompt) : AccountField(std::move(label), std::move(prompt), true, false) {}
};
class oCurrentPwdBtn : public PasswordChangeField {
 public:
  oCurrentPwdBtn() : PasswordChangeField("Current Password", "Enter current password:") {}
};
class oNewPwdBtn : public PasswordChangeField {
 public:
  oNewPwdBtn() : PasswordChangeField("New Password", "Enter new password:") {}
};
class oConfirmPwdBtn : public PasswordChangeField {
 public:
  oConfirmPwdBtn() : PasswordChangeField("Retype New Password", "Enter new password:") {}
};

}  // namespace online
