// The share button opens the same prepared post every time, each value percent-encoded, and nothing else.

#include <gtest/gtest.h>

#include "common/settings.h"
#include "engine/encoding.h"
#include "online/share_button.h"
#include "shell/front_end.h"
#include "support/harness.h"

namespace {

// Presses the share button twice while the game's lock is set, then compares both addresses handed
// to the platform with one put together here by hand.
TEST(ShareButton, APressOpensThePreparedPostWithEveryValueEncodedWhateverTheLock) {
  testing_support::Harness h;
  h.start("room_mplayLobby");
  // Set before the button exists, so both presses happen under the lock.
  h.g().pauseEvents = 1;
  auto& share = h.world->instance_create<online::obj_tweet>(100, 100);
  h.frames(1);
  const engine::Box box = share.boundingBox();
  for (int press = 0; press < 2; ++press) h.click((box.left + box.right) / 2, (box.top + box.bottom) / 2);

  const std::string product = engine::urlEncode(shell::productPageAddress());
  // The fixed texts are written already encoded, with "!" as %21 and "," as %2C, so they do not
  // depend on the encoder being tested.
  const std::string expected = std::string(common::settings::kShareAddress) + "?original_referer=" + product +
                               "&text=Test%20Tweet%21" +
                               "&hashtags=PembrickSoftware%2CIndie%2CiOS%2CAndroid%2CWindowsPhone%2CDominoes" +
                               "&url=" + product + "&via=" + engine::urlEncode(common::settings::kTwitterAccountName);
  // An ASSERT, because the two entries are indexed next.
  ASSERT_EQ(h.platform.opened.size(), 2u);
  EXPECT_EQ(h.platform.opened[0], expected);
  EXPECT_EQ(h.platform.opened[1], expected);
  EXPECT_EQ(h.g().pauseEvents, 1) << "a share changes no state";
}

}  // namespace
