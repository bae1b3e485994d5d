#pragma once
// A player at an online table, as the game behaves there, without a table to show: it takes the
// server's match messages, keeps its own view of the line and its hand, and answers as the game does:
// it tells and shows the double six, shows every move it is told of at once, plays a legal move of its
// own (chosen by rules/) when the turn is its own, and leads any tile when a deal names it.
//
// It keeps the seats' games and points from the game ends as the table does, and so knows, as the
// game does, when the match is over: the server sends nothing more then.
//
// Everything it is told is checked against its view: a relayed tile that does not fit, a turn for a
// seat that was not next, a hand that is not seven tiles. Each such disagreement is kept, so that a
// test or a load run can say the server got something wrong.

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "common/types.h"
#include "protocol/client_messages.h"
#include "protocol/server_messages.h"
#include "rules/board.h"
#include "rules/hand.h"
#include "rules/match_goal.h"

namespace bot {

class MatchPlayer {
 public:
  // `name` is the character this client plays, by which it finds its seat in the records.
  explicit MatchPlayer(std::string name, std::uint64_t seed = 1);

  // What the game would send in answer, in order (often nothing).
  std::vector<protocol::ClientMessage> hear(const protocol::ServerMessage& message);

  int seatCode() const { return seatCode_; }
  // The seat whose move the table waits for (or a deal's code while the double six opens).
  int currentTurn() const { return currentTurn_; }
  bool playing() const { return playing_; }
  bool matchOver() const { return matchOver_; }
  const rules::PerSeat<rules::Standing>& standings() const { return standings_; }
  int gameEnds() const { return gameEnds_; }
  int ties() const { return ties_; }
  const std::vector<std::string>& disagreements() const { return disagreements_; }
  const rules::Board& line() const { return line_; }
  const rules::Hand& hand() const { return hand_; }

 private:
  void takeHand(int code, const std::string& name, const protocol::Hand& tiles);
  void openWithDoubleSix(std::vector<protocol::ClientMessage>& answers);
  void lay(int tile, rules::End end);
  void disagree(std::string what);
  void gameEnded(int winner, bool key, int points);

  std::string name_;
  std::mt19937_64 random_;
  int seatCode_ = 0;
  bool playing_ = false;
  bool matchOver_ = false;
  common::GameStyle style_ = common::GameStyle::None;
  bool partners_ = false;
  rules::PerSeat<rules::Standing> standings_{};
  rules::Hand hand_;
  rules::Board line_;
  int currentTurn_ = 0;
  int gameEnds_ = 0;
  int ties_ = 0;
  std::vector<std::string> disagreements_;
};

}  // namespace bot
