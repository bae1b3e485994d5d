#pragma once
// The friend and block list panels of the lobby and the waiting room: a title with the count, four
// rows at a time with arrows that move the window one row a step, the action rows that ask for a
// typed name, and in the friend panel a refresh button. The rows show the client's last lists.

#include <string>
#include <vector>

#include "engine/instance.h"

namespace online {

inline constexpr int kRowsShown = 4;
inline constexpr int kNameLimit = 8;
inline constexpr const char* kAddFriendRow = "Add a Friend";
inline constexpr const char* kRemoveFriendRow = "Remove a Friend";
inline constexpr const char* kBlockRow = "Block a Character";

// Either list panel: it builds its rows on creation and again on timer 3 (a new list), and moves the
// window down on timer 1 and up on timer 2.
class oFriendBlockParent : public engine::Instance {
 public:
  int start = 0;
  int incSize = kRowsShown;
  int index = 0;
  int tot = 0;

  void create() override;
  void destroy() override;
  void alarm(int timer) override;
  void draw() override;

 protected:
  virtual std::vector<std::string>* list() = 0;
  virtual std::vector<std::string> actionRows() const = 0;
  virtual std::string title() const = 0;
  virtual void makeRow(double x, double y, const std::string& name) = 0;
  virtual double firstRowAt() const = 0;  // fractions of the panel's height
  virtual double arrowsAt() const = 0;
  virtual bool inWaitingRoom() const { return false; }

 private:
  void build();
  void makeRows();
  void removeRows();
  double left() const;
  double top() const;
};

class obj_friendPanel : public oFriendBlockParent {
 public:
  void create() override;

 protected:
  std::vector<std::string>* list() override;
  std::vector<std::string> actionRows() const override { return {kAddFriendRow, kRemoveFriendRow}; }
  std::string title() const override;
  void makeRow(double x, double y, const std::string& name) override;
  double firstRowAt() const override;
  double arrowsAt() const override;
  bool inWaitingRoom() const override;
};

class obj_blockPanel : public oFriendBlockParent {
 protected:
  std::vector<std::string>* list() override;
  std::vector<std::string> actionRows() const override { return {kBlockRow}; }
  std::string title() const override;
  void makeRow(double x, double y, const std::string& name) override;
  double firstRowAt() const override { return 0.25; }
  double arrowsAt() const override { return 0.75; }
};

// A row: a press arms it, a release on it acts (no click); its text dialog's answer comes back to
// the row that asked, and to no other.
class ListRow : public engine::Instance {
 public:
  std::string name;
  std::string input;
  int inputLimit = kNameLimit;
  int IsClicked = 0;

  void create() override;
  void press() override;
  void releaseAnywhere() override;
  void release() override;
  void draw() override;
  void dialogAnswer(int request, bool ok, const std::string& text) override;

 protected:
  virtual void act() = 0;
  // The kind of name request the row's dialog makes: 1 add, 2 remove, 3 block.
  virtual int kind() const = 0;
  void ask(const std::string& prompt);

 private:
  int askRequest_ = 0;
};

class object206 : public ListRow {
 protected:
  void act() override;
  int kind() const override { return name == kRemoveFriendRow ? 2 : 1; }
};

class oBlockChoice : public ListRow {
 protected:
  void act() override;
  int kind() const override { return 3; }
};

class ListArrow : public engine::Instance {
 public:
  explicit ListArrow(bool down) : down_(down) {}
  void create() override;
  void release() override;

 private:
  bool down_;
};
class object207 : public ListArrow {
 public:
  object207() : ListArrow(true) {}
};
class object208 : public ListArrow {
 public:
  object208() : ListArrow(false) {}
};

class obj_refreshBtn : public engine::Instance {
 public:
  void create() override;
  void press() override;
  void releaseAnywhere() override;
  void release() override;
};

// The typed name of `row.input` asked for: 1 adds, 2 removes, 3 blocks. True when a request was set.
bool script_validateFriend(ListRow& row, int kind);

// Opens a list panel in place of the lobby's page or over the waiting room.
void openFriendPanel(engine::World& world);
void openBlockPanel(engine::World& world);

}  // namespace online
