#include <gtest/gtest.h>

#include <sstream>

#include "support/harness.h"
#include "tools/sim/table_sim.h"

namespace {

struct Case {
  const char* name;
  sim::Level level;
  bool partners;
};

class WholeGames : public ::testing::TestWithParam<Case> {};

// Games played to their end in the table room: the local player by pointer drags and the pass
// button, three computer seats at each level; every play and pass is checked against the rules.
TEST_P(WholeGames, RunToTheirEndByTheRules) {
  testing_support::Harness h;
  sim::Options options;
  options.games = 25;
  options.seed = 4242;
  options.level = GetParam().level;
  options.partners = GetParam().partners;
  sim::startTable(*h.world, options);
  std::ostringstream log;
  const sim::Summary s = sim::playGames(*h.world, options, &log);
  for (const std::string& fault : s.faults) ADD_FAILURE() << fault;
  EXPECT_FALSE(s.stalled);
  EXPECT_EQ(s.games, options.games);
  EXPECT_EQ(s.won + s.blocked, s.games);
  const std::string events = log.str();
  EXPECT_NE(events.find("\npass 1\n"), std::string::npos) << "the local player passed with the button";
  EXPECT_NE(events.find("\nlead 1 "), std::string::npos) << "the local player led a game it won";
  EXPECT_NE(events.find("\npass 2\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Levels, WholeGames,
                         ::testing::Values(Case{"easy_cut_throat", sim::Level::Easy, false},
                                           Case{"hard_cut_throat", sim::Level::Hard, false},
                                           Case{"easy_partners", sim::Level::Easy, true},
                                           Case{"hard_partners", sim::Level::Hard, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
