#include "common/trusted_authority.h"

#include <gtest/gtest.h>

#include <string_view>

#include "common/settings.h"
#include "support/scoped_env.h"

namespace {

using testing_support::ScopedEnv;

// The development authority is looked up when the game runs, in the data folder of that run, which is
// where scripts/server keeps its certificate's authority too.
TEST(TrustedAuthority, WithNoneCompiledInIsTheDevelopmentAuthorityOfTheDataFolderOfThisRun) {
  if (!std::string_view(common::settings::kServerCa).empty()) {
    EXPECT_EQ(common::trustedAuthority(), common::settings::kServerCa);
    GTEST_SKIP() << "this build trusts " << common::settings::kServerCa;
  }
  const ScopedEnv home("HOME", "/home/player");
  {
    const ScopedEnv xdg("XDG_DATA_HOME", "/tmp/fresh-data");
    EXPECT_EQ(common::trustedAuthority(), "/tmp/fresh-data/dominoes-server/tls/ca.pem");
  }
  for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
    const ScopedEnv xdg("XDG_DATA_HOME", unset);
    EXPECT_EQ(common::trustedAuthority(), "/home/player/.local/share/dominoes-server/tls/ca.pem");
  }
  const ScopedEnv noHome("HOME", nullptr);
  const ScopedEnv noXdg("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(common::trustedAuthority(), "");
}

}  // namespace
