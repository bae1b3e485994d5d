/*
 * Builds the address of a prepared post and opens it through the platform when the button is
 * pressed. create must have run before shareAddress, which only joins the stored values.
 */
#include "online/share_button.h"

#include "common/settings.h"
#include "engine/encoding.h"
#include "engine/platform.h"
#include "engine/world.h"
#include "shell/front_end.h"

namespace online {

// The press alone opens the post: no click, whatever the modal lock.
obj_tweet::obj_tweet() : shell::PressButton({.lock = false, .transition = false, .click = false, .armed = false}) {}

// Values are encoded one by one, before joining, so an ampersand inside a text cannot end its
// query parameter early.
void obj_tweet::create() {
  sprite_index = "spr_shareBtn";
  const std::string product = shell::productPageAddress();
  original_referer = engine::urlEncode(product);
  text = engine::urlEncode(kShareText);
  hashtags = engine::urlEncode(kShareHashtags);
  url = engine::urlEncode(product);
  via = engine::urlEncode(common::settings::kTwitterAccountName);
}

std::string obj_tweet::shareAddress() const {
  return std::string(common::settings::kShareAddress) + "?original_referer=" + original_referer + "&text=" + text +
         "&hashtags=" + hashtags + "&url=" + url + "&via=" + via;
}

void obj_tweet::act() { world().platform().openUrl(shareAddress()); }

}  // namespace online
