#pragma once
// The share button: it opens a prepared post in the system browser, with no sign-in and no call to the
// social network's service of ours. Every value of the address is percent-encoded.

#include <string>

#include "shell/button.h"

namespace online {

inline constexpr const char* kShareText = "Test Tweet!";
inline constexpr const char* kShareHashtags = "PembrickSoftware,Indie,iOS,Android,WindowsPhone,Dominoes";

class obj_tweet : public shell::PressButton {
 public:
  obj_tweet();
  // The post's five values, prepared on creation.
  std::string original_referer, text, hashtags, url, via;

  void create() override;
  // The address the press opens.
  std::string shareAddress() const;

 protected:
  void act() override;
};

}  // namespace online
