#pragma once
// Another player's stats card, opened over the table by the server's answer to a seat's second press:
// rank title, name, flag and fifteen figures, with a button that asks to add the player as a friend and
// one that closes the card. The table stays locked while the card is open.

#include <string>

#include "protocol/records.h"
#include "shell/button.h"

namespace engine {
class World;
}

namespace online {

inline constexpr const char* kCannotAddYourself = "Cannot add your#character";

class oFullCharInfo : public engine::Instance {
 public:
  // The answer's sixteen strings, in its order.
  std::string name, nat, wins, setWins, wins500, wins250, losses, setLosses, losses500, losses250, blocks, blockWins,
      loveGiven, loveTaken, keyWins, rank;
  std::string rankStr;
  int waiting = 0;  // 1 from an add-friend request until the message that answers it is closed

  void create() override;
  void destroy() override;
  void endStep() override;
  void alarm(int timer) override;
  void draw() override;

  void fill(const protocol::CharStatsRecord& stats);
  double cardWidth() const;
  double cardHeight() const;

 private:
  engine::InstanceId addFriend_ = engine::kNoone, close_ = engine::kNoone;
};

// The card's buttons react while the card holds the lock, but neither while an add request waits or a
// dialog is open; neither plays the click.
class CardButton : public shell::Button {
 public:
  CardButton() : shell::Button({.lock = false, .transition = false, .click = false, .armed = true}) {}
  void press() override;

 protected:
  oFullCharInfo* card();
};
class oInfoAddFriendBtn : public CardButton {
 public:
  void create() override;

 protected:
  void act() override;
};
class oInfoCloseBtn : public CardButton {
 public:
  void create() override;

 protected:
  void act() override;
};

// StatusPlayerStats at the table: the card opens with the figures; elsewhere the answer is dropped.
void openStatsCard(engine::World& world, const protocol::CharStatsRecord& stats);
// The closing rule of a dialog over an open card: the lock stays on, and the answer to the card's add
// request lets the card's buttons work again.
void registerStatsCardRules();

}  // namespace online
