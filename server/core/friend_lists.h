#pragma once
// Each character's friends and the characters it blocks, kept in storage. Every request is answered
// with its named status, whose text the client shows as it comes:
// - Adding needs a character of that name, not one's own, not a friend already, and no block of the
//   adder by that character (which is not told apart from a name that cannot be added).
// - The friend list carries the friends who are online now, with a character chosen: the list is
//   titled "Friends Online", and every name in it can be asked to partner or invited to a room.
// - Either list holds at most kMostListed names.
// - Blocking needs a character of that name, not one's own, not blocked already. A block stops the
//   blocked character's friend adds, partner requests and game invitations to the blocker.

#include <string>
#include <string_view>

#include "protocol/server_messages.h"
#include "server/core/online_characters.h"
#include "server/store/storage.h"

namespace server {

inline constexpr std::string_view kFriendAdded = "Friend#added";
inline constexpr std::string_view kFriendRemoved = "Friend#removed";
inline constexpr std::string_view kAlreadyFriend = "Already#a friend";
inline constexpr std::string_view kNotAFriend = "Not in your#friend list";
inline constexpr std::string_view kCannotAdd = "Cannot add#this character";
inline constexpr std::string_view kCannotAddOwn = "Cannot add your#character";
inline constexpr std::string_view kNoSuchCharacter = "No character#of that name";
inline constexpr std::string_view kBlocked = "Character#blocked";
inline constexpr std::string_view kUnblocked = "Character#unblocked";
inline constexpr std::string_view kAlreadyBlocked = "Already#blocked";
inline constexpr std::string_view kNotBlocked = "Not#blocked";
inline constexpr std::string_view kCannotBlockOwn = "Cannot block your#character";
inline constexpr std::string_view kListFull = "Your list#is full";

// A list message counts its names in one byte; well below that, a list stays one a player can page.
inline constexpr std::size_t kMostListed = 100;

class FriendLists {
 public:
  FriendLists(Storage& storage, const OnlineCharacters& online) : storage_(storage), online_(online) {}

  // `owner` is the stored name of the asking session's character.
  protocol::StatusFriendList friends(const std::string& owner);
  protocol::StatusFriendChange add(const std::string& owner, std::string_view name);
  protocol::StatusFriendChange remove(const std::string& owner, std::string_view name);
  protocol::ServerMessage blocks(const std::string& owner);
  protocol::StatusBlockChange block(const std::string& owner, std::string_view name);
  protocol::StatusBlockChange unblock(const std::string& owner, std::string_view name);

  // Whether `blocker` blocks `name`.
  bool blocks(const std::string& blocker, const std::string& name);

 private:
  Storage& storage_;
  const OnlineCharacters& online_;
};

}  // namespace server
