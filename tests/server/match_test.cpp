#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "rules/hand.h"
#include "server/core/match.h"

namespace server_test {
namespace {

using namespace server;
using common::GameStyle;

constexpr SessionId kSessions[4] = {11, 12, 13, 14};
constexpr Clock::time_point kStart = Clock::time_point{} + std::chrono::hours(1);

std::array<MatchSeat, 4> players(rules::RankAndScore character) {
  std::array<MatchSeat, 4> seats;
  for (int k = 0; k < 4; ++k) seats[k] = {kSessions[k], 100 + k, "Player" + std::to_string(k + 1), character};
  return seats;
}

// Deals from a seeded generator, so every run plays the same games.
Match::Dealer seededDealer(std::uint64_t seed) {
  auto random = std::make_shared<std::mt19937_64>(seed);
  return [random] { return rules::dealTiles(*random); };
}

template <class Status>
std::vector<SessionId> receivers(const MatchStep& step) {
  std::vector<SessionId> to;
  for (const Outgoing& send : step.sends)
    if (std::holds_alternative<Status>(send.message)) to.push_back(send.to);
  return to;
}

std::vector<SessionId> allBut(int seat) {
  std::vector<SessionId> others;
  for (int k = 0; k < 4; ++k)
    if (k + 1 != seat) others.push_back(kSessions[k]);
  return others;
}

const std::vector<SessionId> kEveryone(std::begin(kSessions), std::end(kSessions));

template <class Status>
std::optional<Status> first(const MatchStep& step) {
  for (const Outgoing& send : step.sends)
    if (const auto* status = std::get_if<Status>(&send.message)) return *status;
  return std::nullopt;
}

// The seat counters a game keeps from the end-of-game statuses alone, applied as the table applies
// them: the server's own standings must always equal them.
struct ClientCounters {
  GameStyle style;
  bool partners;
  rules::PerSeat<rules::Standing> seats{};

  void apply(const MatchStep& step) {
    if (const auto won = first<protocol::StatusGameWon>(step)) win(won->winner / 111, won->key == 1, won->points.value_or(0));
    if (const auto blocked = first<protocol::StatusGameBlocked>(step))
      if (blocked->winner != common::turn_code::kTie) win(blocked->winner / 111, false, blocked->points.value_or(0));
    if (const auto deal = first<protocol::StatusNextDeal>(step))
      if (deal->turnCode == common::turn_code::kLoveBroken)
        for (rules::Standing& seat : seats) seat.wins = 0;
  }

  void win(int seat, bool key, int points) {
    const bool keyIsGame = style == GameStyle::Tavrin || style == GameStyle::StraightSix;
    for (int s = 1; s <= 4; ++s) {
      if (!rules::sameSide(s, seat, partners)) continue;
      seats[rules::seatIndex(s)].wins += 1 + (key && keyIsGame ? 1 : 0);
      seats[rules::seatIndex(s)].points += points;
    }
  }
};

// Four well-behaved clients: each shows every move it is told of, the seat on turn plays its first legal
// move (or passes), and the opening is told and shown by all.
class Table {
 public:
  Table(GameStyle style, bool partners, std::uint64_t seed, MatchSettings settings = zeroPause(),
        rules::RankAndScore character = {1, 0})
      : counters{style, partners},
        match(style, partners, players(character), settings, seededDealer(seed), kStart) {
    hands = match.firstDeal();
  }

  static MatchSettings zeroPause() {
    MatchSettings settings;
    settings.nextDealPause = Clock::duration::zero();
    return settings;
  }

  // Everyone tells and shows the double six; gives the last step.
  MatchStep openWithDoubleSix() {
    MatchStep last;
    for (int seat = 1; seat <= 4; ++seat) {
      const std::uint8_t holds = rules::seatHoldingDoubleSix(hands) == seat ? 1 : 0;
      take(match.doubleSix(kSessions[seat - 1], {27, holds}, now));
    }
    for (int seat = 1; seat <= 4; ++seat) last = take(match.moveShown(kSessions[seat - 1], now));
    return last;
  }

  // The seat on turn plays its first legal move or passes, the others show it; gives every step.
  MatchStep move() {
    const int seat = match.game().turn;
    const rules::Hand& hand = rules::handOf(match.game(), seat);
    const auto moves = rules::legalMoves(hand, match.game().line);
    MatchStep step = moves.empty()
                         ? take(match.pass(kSessions[seat - 1], now))
                         : take(match.play(kSessions[seat - 1],
                                           {std::uint8_t(moves[0].tile), std::uint8_t(moves[0].end), 0}, now));
    EXPECT_FALSE(step.offender) << step.offence;
    // A move goes to the other three only, and nothing follows it before they have shown it.
    EXPECT_EQ(step.sends.size(), 3u);
    for (const Outgoing& send : step.sends) EXPECT_NE(send.to, kSessions[seat - 1]);
    MatchStep after;
    for (const SessionId other : allBut(seat)) {
      EXPECT_TRUE(after.sends.empty()) << "sent before every seat had shown the move";
      after = take(match.moveShown(other, now));
    }
    step.append(std::move(after));
    return step;
  }

  // Plays on until the match is over; counts the kinds of game end seen.
  void playToTheEnd() {
    MatchStep step = openWithDoubleSix();
    for (int moves = 0; !match.over() && moves < 20000; ++moves) {
      if (first<protocol::StatusNextDeal>(step)) {
        const int code = first<protocol::StatusNextDeal>(step)->turnCode;
        if (code == common::turn_code::kLoveBroken || code == common::turn_code::kTie) {
          step = openWithDoubleSix();
          continue;
        }
      }
      step = move();
    }
    ASSERT_TRUE(match.over());
  }

  MatchStep take(MatchStep step) {
    counters.apply(step);
    if (first<protocol::StatusGameWon>(step)) ++won;
    if (const auto blocked = first<protocol::StatusGameBlocked>(step))
      ++(blocked->winner == common::turn_code::kTie ? ties : blockedWins);
    if (const auto deal = first<protocol::StatusNextDeal>(step)) {
      for (int k = 0; k < 4; ++k) hands[k].assign(deal->seats[k].tiles.begin(), deal->seats[k].tiles.end());
      if (deal->turnCode == common::turn_code::kLoveBroken) ++lovesBroken;
    }
    if (!step.results.empty()) {
      EXPECT_EQ(step.results.size(), 4u);
      results.push_back(step.results);
      promotions += int(step.promoted.size());
      match.stored(step.results);
    }
    if (first<protocol::StatusGameWon>(step) || first<protocol::StatusGameBlocked>(step)) {
      EXPECT_EQ(receivers<protocol::StatusTurn>(step), std::vector<SessionId>{}) << "a turn before the game end";
      // The points travel only in the styles that count them; the games in every style.
      for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(counters.seats[k].wins, match.standings()[k].wins);
        if (protocol::scoresPoints(counters.style)) {
          EXPECT_EQ(counters.seats[k].points, match.standings()[k].points);
        }
      }
    }
    return step;
  }

  ClientCounters counters;
  Match match;
  rules::Deal hands;
  Clock::time_point now = kStart;
  int won = 0, blockedWins = 0, ties = 0, lovesBroken = 0, promotions = 0;
  std::vector<std::vector<CharacterResult>> results;
};

TEST(Match, TheOpeningWaitsForEverySeatToTellAndShowTheDoubleSix) {
  Table table(GameStyle::Tavrin, false, 1);
  const int holder = rules::seatHoldingDoubleSix(table.hands);
  for (int seat = 1; seat <= 4; ++seat)
    EXPECT_TRUE(table.match.doubleSix(kSessions[seat - 1], {27, std::uint8_t(seat == holder)}, kStart).sends.empty());
  for (int seat = 1; seat <= 3; ++seat) EXPECT_TRUE(table.match.moveShown(kSessions[seat - 1], kStart).sends.empty());
  // A second acknowledgement from the same seat counts once.
  EXPECT_TRUE(table.match.moveShown(kSessions[0], kStart).sends.empty());
  const MatchStep last = table.match.moveShown(kSessions[3], kStart);
  EXPECT_EQ(receivers<protocol::StatusTurn>(last), kEveryone);
  EXPECT_EQ(first<protocol::StatusTurn>(last)->turnCode, 111 * rules::nextSeat(holder));
  EXPECT_EQ(rules::handOf(table.match.game(), holder).size(), 6u);
}

TEST(Match, EveryMoveTheRulesRefuseIsAnOffenceAndNothingIsRelayed) {
  Table table(GameStyle::StraightSix, true, 2);
  table.openWithDoubleSix();
  const int onTurn = table.match.game().turn;
  const rules::Hand& hand = rules::handOf(table.match.game(), onTurn);
  const int other = rules::nextSeat(onTurn);
  // A tile the seat on turn does not hold, one it holds that fits no end, and whether it can pass.
  int notHeld = 0;
  while (rules::holds(hand, notHeld) || notHeld == 27) ++notHeld;
  std::optional<int> misfit;
  for (const int tile : hand)
    if (!rules::canPlayEither(table.match.game().line, tile)) misfit = tile;
  const bool canPlay = rules::canPlayAny(hand, table.match.game().line);
  const int fitting = canPlay ? rules::legalMoves(hand, table.match.game().line)[0].tile : hand[0];

  struct Case {
    const char* what;
    std::function<MatchStep(Match&)> move;
  };
  std::vector<Case> cases = {
      {"out of turn", [&](Match& m) { return m.play(kSessions[other - 1], {std::uint8_t(fitting), 0, 0}, kStart); }},
      {"a pass out of turn", [&](Match& m) { return m.pass(kSessions[other - 1], kStart); }},
      {"a tile not held", [&](Match& m) { return m.play(kSessions[onTurn - 1], {std::uint8_t(notHeld), 0, 0}, kStart); }},
      {"no such tile", [&](Match& m) { return m.play(kSessions[onTurn - 1], {111, 0, 0}, kStart); }},
      {"no such end", [&](Match& m) { return m.play(kSessions[onTurn - 1], {std::uint8_t(fitting), 2, 0}, kStart); }},
      {"the double six again", [&](Match& m) { return m.doubleSix(kSessions[onTurn - 1], {27, 1}, kStart); }},
  };
  if (misfit)
    cases.push_back({"a wrong end", [&](Match& m) { return m.play(kSessions[onTurn - 1], {std::uint8_t(*misfit), 1, 0}, kStart); }});
  if (canPlay) cases.push_back({"a pass while it can play", [&](Match& m) { return m.pass(kSessions[onTurn - 1], kStart); }});
  for (const Case& c : cases) {
    Match copy = table.match;
    const MatchStep step = c.move(copy);
    if (std::string(c.what) == "the double six again") {
      // Outside an opening the double six is only late news.
      EXPECT_FALSE(step.offender) << c.what;
    } else {
      EXPECT_TRUE(step.offender) << c.what;
    }
    EXPECT_TRUE(step.sends.empty()) << c.what;
  }
}

TEST(Match, AWrongWordAboutTheDoubleSixIsAnOffence) {
  Table table(GameStyle::QuickGame, false, 3);
  const int holder = rules::seatHoldingDoubleSix(table.hands);
  const int other = rules::nextSeat(holder);
  EXPECT_TRUE(table.match.doubleSix(kSessions[other - 1], {27, 1}, kStart).offender);
  EXPECT_TRUE(table.match.doubleSix(kSessions[holder - 1], {27, 0}, kStart).offender);
  EXPECT_TRUE(table.match.doubleSix(kSessions[holder - 1], {26, 1}, kStart).offender);
  EXPECT_FALSE(table.match.doubleSix(kSessions[holder - 1], {27, 1}, kStart).offender);
}

TEST(Match, WholeMatchesOfEveryStyleAgreeWithTheClientsCountersAndEndAtTheGoal) {
  struct Case {
    GameStyle style;
    bool partners;
  };
  const Case cases[] = {{GameStyle::QuickGame, false}, {GameStyle::Tavrin, false},      {GameStyle::Tavrin, true},
                        {GameStyle::StraightSix, false}, {GameStyle::StraightSix, true}, {GameStyle::FiveHundred, false},
                        {GameStyle::FiveHundred, true},  {GameStyle::TwoFifty, false},   {GameStyle::TwoFifty, true}};
  int blockedWins = 0, ties = 0, lovesBroken = 0;
  for (const Case& c : cases) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
      Table table(c.style, c.partners, seed);
      table.playToTheEnd();
      const int games = table.won + table.blockedWins + table.ties;
      if (c.style == GameStyle::QuickGame) {
        EXPECT_EQ(games, 1) << "an online quick game is one game, even a tie";
      } else {
        EXPECT_TRUE(rules::matchGoalReached(c.style, table.counters.seats)) << int(c.style) << " seed " << seed;
      }
      EXPECT_EQ(int(table.results.size()), games);
      blockedWins += table.blockedWins;
      ties += table.ties;
      lovesBroken += table.lovesBroken;
      // Each character's games are counted from its own side: every game is won or lost (or tied) by each.
      for (int seat = 0; seat < 4; ++seat) {
        int wins = 0, lost = 0;
        for (const auto& game : table.results) {
          wins += game[seat].added.wins;
          lost += game[seat].added.gamesLost;
        }
        EXPECT_GE(wins + lost, games - table.ties);
      }
    }
  }
  // The seeds reach the rarer endings too.
  EXPECT_GT(blockedWins, 0);
  EXPECT_GT(ties, 0);
  EXPECT_GT(lovesBroken, 0);
}

TEST(Match, PartnersShareEachGameAndOpponentsEachLoseIt) {
  Table table(GameStyle::StraightSix, true, 5);
  table.playToTheEnd();
  for (const auto& game : table.results) {
    EXPECT_EQ(game[0].added.wins, game[2].added.wins);
    EXPECT_EQ(game[1].added.wins, game[3].added.wins);
    EXPECT_EQ(game[0].added.gamesLost, game[2].added.gamesLost);
    EXPECT_EQ(game[0].added.score, game[2].added.score);
  }
}

TEST(Match, ADeadlineMissedNamesTheSeatsThatKeptEveryoneWaiting) {
  MatchSettings settings;
  settings.openingLimit = std::chrono::seconds(30);
  settings.moveLimit = std::chrono::seconds(20);
  settings.acknowledgeLimit = std::chrono::seconds(10);
  settings.nextDealPause = std::chrono::seconds(4);
  {
    Table table(GameStyle::Tavrin, false, 7, settings);
    const int holder = rules::seatHoldingDoubleSix(table.hands);
    for (int seat = 1; seat <= 3; ++seat) table.match.doubleSix(kSessions[seat - 1], {27, std::uint8_t(seat == holder)}, kStart);
    table.match.moveShown(kSessions[0], kStart);
    EXPECT_TRUE(table.match.tick(kStart + std::chrono::seconds(29)).inactive.empty());
    EXPECT_EQ(table.match.tick(kStart + std::chrono::seconds(30)).inactive, (std::vector<SessionId>{12, 13, 14}));
  }
  {
    Table table(GameStyle::Tavrin, false, 7, settings);
    table.openWithDoubleSix();
    const int onTurn = table.match.game().turn;
    EXPECT_TRUE(table.match.tick(kStart + std::chrono::seconds(19)).inactive.empty());
    EXPECT_EQ(table.match.tick(kStart + std::chrono::seconds(20)).inactive, std::vector<SessionId>{kSessions[onTurn - 1]});
    // A move in time moves the deadline to the acknowledgements of the others.
    const auto moves = rules::legalMoves(rules::handOf(table.match.game(), onTurn), table.match.game().line);
    const auto t = kStart + std::chrono::seconds(15);
    if (moves.empty()) table.match.pass(kSessions[onTurn - 1], t);
    else table.match.play(kSessions[onTurn - 1], {std::uint8_t(moves[0].tile), std::uint8_t(moves[0].end), 0}, t);
    const int late = rules::nextSeat(onTurn);
    for (const SessionId other : allBut(onTurn))
      if (other != kSessions[late - 1]) table.match.moveShown(other, t);
    EXPECT_TRUE(table.match.tick(t + std::chrono::seconds(9)).inactive.empty());
    EXPECT_EQ(table.match.tick(t + std::chrono::seconds(10)).inactive, std::vector<SessionId>{kSessions[late - 1]});
  }
}

TEST(Match, TheNextDealWaitsForItsPauseAndNamesWhoLeads) {
  MatchSettings settings;
  settings.nextDealPause = std::chrono::seconds(4);
  Table table(GameStyle::StraightSix, false, 9, settings);
  MatchStep step = table.openWithDoubleSix();
  while (!first<protocol::StatusGameWon>(step) && !first<protocol::StatusGameBlocked>(step)) step = table.move();
  EXPECT_EQ(receivers<protocol::StatusGameWon>(step).size() + receivers<protocol::StatusGameBlocked>(step).size(), 4u);
  EXPECT_TRUE(table.match.tick(table.now + std::chrono::seconds(3)).sends.empty());
  const MatchStep deal = table.match.tick(table.now + std::chrono::seconds(4));
  EXPECT_EQ(receivers<protocol::StatusNextDeal>(deal), kEveryone);
  const auto next = *first<protocol::StatusNextDeal>(deal);
  ASSERT_EQ(next.seats.size(), 4u);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(next.seats[k].seatCode, 111 * (k + 1));
    EXPECT_EQ(next.seats[k].name, "Player" + std::to_string(k + 1));
  }
  if (const auto won = first<protocol::StatusGameWon>(step)) {
    EXPECT_EQ(next.turnCode, won->winner);
    // The leader lays any tile; the others see it as the lead.
    const int leader = won->winner / 111;
    const std::uint8_t tile = next.seats[leader - 1].tiles[3];
    const MatchStep lead = table.match.play(kSessions[leader - 1], {tile, 0, 0}, table.now);
    EXPECT_EQ(receivers<protocol::StatusPosePlayed>(lead), allBut(leader));
    EXPECT_EQ(first<protocol::StatusPosePlayed>(lead)->tile, tile);
  }
}

TEST(Match, OnlineRanksGoPastTheTopOfSinglePlayToFourteen) {
  Table table(GameStyle::StraightSix, true, 4, Table::zeroPause(), {13, 12195});
  table.playToTheEnd();
  ASSERT_FALSE(table.results.empty());
  const auto& firstGame = table.results.front();
  for (int seat = 0; seat < 4; ++seat) {
    const CharacterResult& result = firstGame[seat];
    EXPECT_EQ(result.after.rank, result.added.score >= 5 ? 14 : 13) << seat;
  }
  int atFourteen = 0;
  for (const CharacterResult& result : table.results.back()) atFourteen += result.after.rank == 14;
  EXPECT_GT(atFourteen, 0);
  EXPECT_EQ(table.promotions, atFourteen) << "promoted once each, never past fourteen";
}

}  // namespace
}  // namespace server_test
