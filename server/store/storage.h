#pragma once
// Where accounts and characters are kept. The server talks only to this interface; SqliteStorage is the
// one we ship, and tests use it in memory.
//
// Calls run on the logic's thread and return quickly: no call waits for the disk (see
// sqlite_storage.h). A call that fails throws std::runtime_error and has written nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/records.h"
#include "rules/ranks.h"
#include "rules/tally.h"

namespace server {

using AccountId = std::int64_t;

struct Account {
  AccountId id = 0;
  std::string email;         // normalised, see credentials.h
  std::string passwordHash;  // Argon2id of the password digest, never the digest itself
  int highestRank = 1;       // the highest rank any of its characters reached
};

// One character's share of a game end, from its own side.
struct CharacterResult {
  AccountId account = 0;
  std::string name;
  rules::CharacterChange added;  // the statistics to add; its score (the points earned) is in `after`
  rules::RankAndScore after;     // the rank and score once the points are added and any promotion made
};

class Storage {
 public:
  virtual ~Storage() = default;

  virtual std::optional<Account> findAccount(std::string_view email) = 0;
  // False when an account with that address already exists.
  virtual bool createAccount(std::string_view email, std::string_view passwordHash) = 0;
  virtual void setPasswordHash(AccountId account, std::string_view passwordHash) = 0;

  // The filled slots of the account, in slot order.
  virtual std::vector<protocol::SlotRecord> characters(AccountId account) = 0;
  // Names are unique across all accounts, whatever their case.
  virtual bool characterNameTaken(std::string_view name) = 0;
  // The character of that name on any account, whatever its case.
  virtual std::optional<protocol::CharRecordText> findCharacter(std::string_view name) = 0;
  // False when the slot is already filled or the name is taken.
  virtual bool storeCharacter(AccountId account, int slot, const protocol::CharRecordText& record) = 0;
  // False when the account holds no character of that name.
  virtual bool deleteCharacter(AccountId account, std::string_view name) = 0;
  // The glasses and hat of the character in the slot; false when the slot holds none.
  virtual bool setExtras(AccountId account, int slot, int glasses, int hat) = 0;
  // The name as stored, for a name in any case; nothing when no character has it.
  virtual std::optional<std::string> storedCharacterName(std::string_view name) = 0;

  // Each character's friends and the characters it blocks, by stored name, in the order they were
  // added. A character's deletion takes it out of every list. Adding gives false when the name is
  // already there, removing when it was not.
  enum class CharacterList { Friends, Blocks };
  virtual std::vector<std::string> characterList(CharacterList list, std::string_view owner) = 0;
  virtual bool addToCharacterList(CharacterList list, std::string_view owner, std::string_view name) = 0;
  virtual bool removeFromCharacterList(CharacterList list, std::string_view owner, std::string_view name) = 0;
  virtual bool inCharacterList(CharacterList list, std::string_view owner, std::string_view name) = 0;

  // Password-reset tokens, kept only as their hashes with the Unix time at which each expires. Storing
  // one replaces the account's earlier one and forgets every token expired by `now`.
  virtual void storeResetToken(AccountId account, std::string_view tokenHash, std::int64_t expiresAt,
                               std::int64_t now) = 0;
  // The account of a token still good at `now`.
  virtual std::optional<AccountId> resetTokenAccount(std::string_view tokenHash, std::int64_t now) = 0;
  // Sets the password of a token still good at `now` and forgets the token, in one transaction: false,
  // with nothing written, when the token is used, expired or unknown.
  virtual bool resetPassword(std::string_view tokenHash, std::int64_t now, std::string_view passwordHash) = 0;

  // Every statistic, score and rank one game end changes, stored in one transaction: all of it or, when
  // the call throws, none. A character no longer there is passed over; each account's highest rank
  // rises to its character's new rank.
  virtual void recordGameEnd(const std::vector<CharacterResult>& results) = 0;
};

}  // namespace server
