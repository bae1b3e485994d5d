/*
 * Answers friend and block requests by checking stored lists in a fixed order and turning the
 * first rule that fails into its status text. A typed name is first resolved to its stored
 * spelling, and that spelling is what the lists are searched and changed with. Nothing is cached
 * here: storage holds both lists, and the online table is only read, to filter friends.
 */
#include "server/core/friend_lists.h"

#include <optional>

#include "rules/character_names.h"

namespace server {
namespace {

using List = Storage::CharacterList;

bool sameName(std::string_view a, std::string_view b) { return rules::storedName(a) == rules::storedName(b); }

}  // namespace

protocol::StatusFriendList FriendLists::friends(const std::string& owner) {
  protocol::StatusFriendList status;
  for (std::string& name : storage_.characterList(List::Friends, owner))
    if (online_.sessionOf(name)) status.names.push_back(std::move(name));
  return status;
}

protocol::StatusFriendChange FriendLists::add(const std::string& owner, std::string_view name) {
  // An unknown name stops here, so the later checks and the stored entry work with a real
  // character's own spelling.
  const std::optional<std::string> stored = storage_.storedCharacterName(name);
  if (!stored) return {std::string(kNoSuchCharacter)};
  if (sameName(*stored, owner)) return {std::string(kCannotAddOwn)};
  // The arguments are swapped against the next check: this looks for the owner in the other
  // character's block list.
  if (storage_.inCharacterList(List::Blocks, *stored, owner)) return {std::string(kCannotAdd)};
  if (storage_.inCharacterList(List::Friends, owner, *stored)) return {std::string(kAlreadyFriend)};
  // Tested before the insert: with 99 names the add goes ahead and makes 100, with 100 it is
  // refused.
  if (storage_.characterList(List::Friends, owner).size() >= kMostListed) return {std::string(kListFull)};
  if (!storage_.addToCharacterList(List::Friends, owner, *stored)) return {std::string(kAlreadyFriend)};
  return {std::string(kFriendAdded)};
}

protocol::StatusFriendChange FriendLists::remove(const std::string& owner, std::string_view name) {
  const std::optional<std::string> stored = storage_.storedCharacterName(name);
  // A name that belongs to no character gets the same answer as one that is not on the list.
  if (!stored || !storage_.removeFromCharacterList(List::Friends, owner, *stored)) return {std::string(kNotAFriend)};
  return {std::string(kFriendRemoved)};
}

protocol::ServerMessage FriendLists::blocks(const std::string& owner) {
  std::vector<std::string> names = storage_.characterList(List::Blocks, owner);
  // An empty list has a message type of its own, hence the wider return type.
  if (names.empty()) return protocol::StatusBlockListEmpty{};
  return protocol::StatusBlockList{std::move(names)};
}

protocol::StatusBlockChange FriendLists::block(const std::string& owner, std::string_view name) {
  const std::optional<std::string> stored = storage_.storedCharacterName(name);
  if (!stored) return {std::string(kNoSuchCharacter)};
  if (sameName(*stored, owner)) return {std::string(kCannotBlockOwn)};
  // Asked before the size check, so blocking a name again on a full list reports the duplicate,
  // not the lack of room.
  if (storage_.inCharacterList(List::Blocks, owner, *stored)) return {std::string(kAlreadyBlocked)};
  if (storage_.characterList(List::Blocks, owner).size() >= kMostListed) return {std::string(kListFull)};
  if (!storage_.addToCharacterList(List::Blocks, owner, *stored)) return {std::string(kAlreadyBlocked)};
  return {std::string(kBlocked)};
}

protocol::StatusBlockChange FriendLists::unblock(const std::string& owner, std::string_view name) {
  const std::optional<std::string> stored = storage_.storedCharacterName(name);
  if (!stored || !storage_.removeFromCharacterList(List::Blocks, owner, *stored)) return {std::string(kNotBlocked)};
  return {std::string(kUnblocked)};
}

bool FriendLists::blocks(const std::string& blocker, const std::string& name) {
  return storage_.inCharacterList(List::Blocks, blocker, name);
}

}  // namespace server
