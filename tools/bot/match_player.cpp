/*
 * Plays one seat of a match by answering server messages, and checks them against the rules on the
 * way. hear() takes a message, updates the player's own copy of the hand, the line and the
 * standings, and returns the replies to send, in order. Moves are drawn at random from the legal
 * ones with a seeded generator. A message that contradicts the copy is recorded by disagree() and
 * play goes on, so one run can collect several disagreements. The copy depends on hearing messages
 * in the order they were sent.
 */
#include "tools/bot/match_player.h"

#include "rules/tiles.h"

namespace bot {
namespace {

// Joins several lambdas into one visitor, so that std::visit picks the one whose parameter fits
// the message best; the generic lambda at the end takes the types not named.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// A seat's code is its number times 111, so dividing by 111 gives the seat back: 333 / 111 = 3.
bool isSeatCode(int code) { return code == 111 || code == 222 || code == 333 || code == 444; }

}  // namespace

MatchPlayer::MatchPlayer(std::string name, std::uint64_t seed) : name_(std::move(name)), random_(seed) {}

void MatchPlayer::disagree(std::string what) { disagreements_.push_back(name_ + ": " + std::move(what)); }

void MatchPlayer::takeHand(int code, const std::string& name, const protocol::Hand& tiles) {
  // Called for all the seats in a message; the name picks out our own.
  if (name != name_) return;
  seatCode_ = code;
  hand_.clear();
  for (const std::uint8_t tile : tiles) {
    // A bad or repeated tile is noted but still goes into the hand, which keeps matching what the
    // server dealt.
    if (!rules::isTile(tile) || rules::holds(hand_, tile)) disagree("dealt tile " + std::to_string(tile));
    hand_.push_back(tile);
  }
}

// Every client shows the double six glide; its holder's hand loses it.
void MatchPlayer::openWithDoubleSix(std::vector<protocol::ClientMessage>& answers) {
  // Read before the hand changes, as the answer must say whether this player held the tile.
  const bool holds = rules::holds(hand_, rules::kDoubleSix);
  answers.push_back(protocol::MsgDoubleSix{27, std::uint8_t(holds ? 1 : 0)});
  hand_ = rules::without(hand_, rules::kDoubleSix);
  line_ = rules::play({}, rules::kDoubleSix, rules::End::Top);
  // Zero is no seat's code, so until the next turn message no play or pass is taken for our own.
  currentTurn_ = 0;
  answers.push_back(protocol::MsgMoveShown{});
}

// The counters the table keeps from a game end: the winner and its partner take the game and the
// points; a key is a second game in the six-game styles.
void MatchPlayer::gameEnded(int winner, bool key, int points) {
  ++gameEnds_;
  if (matchOver_) disagree("a game after the match was over");
  const bool keyIsGame = style_ == common::GameStyle::Tavrin || style_ == common::GameStyle::StraightSix;
  // A tie carries no seat code and so leaves the standings as they are.
  if (isSeatCode(winner))
    for (int seat = 1; seat <= rules::kSeatCount; ++seat)
      if (rules::sameSide(seat, winner / 111, partners_)) {
        // In Tavrin and straight six a win by key adds 2, in the other styles 1. With partners on,
        // a win by 222 credits seat 2 and its partner alike.
        standings_[rules::seatIndex(seat)].wins += key && keyIsGame ? 2 : 1;
        standings_[rules::seatIndex(seat)].points += points;
      }
  // A quick game is over after one game; the other styles ask the standings, so those must be
  // updated first.
  matchOver_ = style_ == common::GameStyle::QuickGame || rules::matchGoalReached(style_, standings_);
  if (matchOver_) playing_ = false;
}

void MatchPlayer::lay(int tile, rules::End end) {
  if (!rules::canPlay(line_, tile, end)) disagree("tile " + std::to_string(tile) + " does not fit its end");
  // Laid even when it does not fit, so that the line follows the server and later moves are judged
  // against the same ends.
  line_ = rules::play(line_, tile, end);
}

std::vector<protocol::ClientMessage> MatchPlayer::hear(const protocol::ServerMessage& message) {
  std::vector<protocol::ClientMessage> answers;
  std::visit(
      Overloaded{
          [&](const protocol::StatusWaitRoom& room) {
            // A waiting room is the way to a new match.
            style_ = common::GameStyle(room.setup.gameStyle);
            // Kept from the waiting room because the match start is handled without reading the
            // style or the partners again.
            partners_ = room.setup.partners == 1;
            matchOver_ = false;
          },
          [&](const protocol::StatusMatchStart& start) {
            // Cleared so that a start in which no seat bears our name is still 0 after the loop
            // and gets reported.
            seatCode_ = 0;
            currentTurn_ = 0;
            standings_ = {};
            matchOver_ = false;
            gameEnds_ = ties_ = 0;
            for (const protocol::SeatInfo& seat : start.seats) takeHand(seat.seatCode, seat.name, seat.tiles);
            if (start.seats.size() != 4 || seatCode_ == 0) disagree("no seat of mine at the match start");
            playing_ = true;
            // Comes after the hands are taken, since the answer depends on who holds the double
            // six.
            openWithDoubleSix(answers);
          },
          [&](const protocol::StatusNextDeal& deal) {
            if (matchOver_) disagree("a deal after the match was over");
            // A broken love sets the wins back to zero and leaves the points alone.
            if (deal.turnCode == common::turn_code::kLoveBroken)
              for (rules::Standing& seat : standings_) seat.wins = 0;
            for (const protocol::SeatDeal& seat : deal.seats) takeHand(seat.seatCode, seat.name, seat.tiles);
            line_.clear();
            currentTurn_ = deal.turnCode;
            if (deal.turnCode == common::turn_code::kLoveBroken || deal.turnCode == common::turn_code::kTie) {
              openWithDoubleSix(answers);
            } else if (deal.turnCode == seatCode_) {
              // Any tile may lead; a random one plays the server's lead check with every tile in time.
              const int tile = hand_[std::uniform_int_distribution<std::size_t>(0, hand_.size() - 1)(random_)];
              // Hand and line change as the tile is sent, because the server is not expected to
              // tell a player of its own play.
              hand_ = rules::without(hand_, tile);
              line_ = rules::play({}, tile, rules::End::Top);
              answers.push_back(protocol::MsgPlayTile{std::uint8_t(tile), 0, 0});
            } else if (!isSeatCode(deal.turnCode)) {
              disagree("a deal led by " + std::to_string(deal.turnCode));
            }
          },
          [&](const protocol::StatusTurn& turn) {
            // Stored for other seats' turns too: the play and pass messages name no player here,
            // and this is how they are told apart from our own.
            currentTurn_ = turn.turnCode;
            if (turn.turnCode != seatCode_) return;
            // The turn message asks for exactly one answer, a pass when no held tile fits and a
            // play otherwise.
            const std::vector<rules::Move> moves = rules::legalMoves(hand_, line_);
            if (moves.empty()) {
              answers.push_back(protocol::MsgPass{});
              return;
            }
            const rules::Move move = moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random_)];
            hand_ = rules::without(hand_, move.tile);
            lay(move.tile, move.end);
            answers.push_back(protocol::MsgPlayTile{std::uint8_t(move.tile), std::uint8_t(move.end), 0});
          },
          [&](const protocol::StatusTilePlayed& played) {
            if (currentTurn_ == seatCode_) disagree("told of my own play");
            // The lowest bit picks one of the two ends, whatever else the byte holds.
            lay(played.tile, rules::End(played.end & 1));
            answers.push_back(protocol::MsgMoveShown{});
          },
          [&](const protocol::StatusPosePlayed& pose) {
            // A lead is legal only on an empty line, which the deal message has cleared.
            if (!line_.empty()) disagree("a lead on a laid line");
            line_ = rules::play({}, pose.tile, rules::End::Top);
            answers.push_back(protocol::MsgMoveShown{});
          },
          [&](const protocol::StatusPassed&) {
            if (currentTurn_ == seatCode_) disagree("told of my own pass");
            answers.push_back(protocol::MsgMoveShown{});
          },
          [&](const protocol::StatusGameWon& won) { gameEnded(won.winner, won.key == 1, won.points.value_or(0)); },
          [&](const protocol::StatusGameBlocked& blocked) {
            if (blocked.winner == common::turn_code::kTie) ++ties_;
            else if (!isSeatCode(blocked.winner)) disagree("a blocked game won by " + std::to_string(blocked.winner));
            // A blocked game cannot be won by key, so it counts as one win, and absent points
            // count as 0.
            gameEnded(blocked.winner, false, blocked.points.value_or(0));
          },
          [&](const protocol::StatusPlayerLeft&) { playing_ = false; },
          [&](const protocol::StatusHostLeft&) { playing_ = false; },
          [&](const protocol::StatusRemovedInactive&) { playing_ = false; },
          [](const auto&) {},
      },
      message);
  return answers;
}

}  // namespace bot
