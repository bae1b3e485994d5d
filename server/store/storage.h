#pragma once
// Where accounts and characters are kept. The server talks only to this interface; SqliteStorage is the
// one we ship, and tests use it in memory.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/records.h"

namespace server {

using AccountId = std::int64_t;

struct Account {
  AccountId id = 0;
  std::string email;         // normalised, see credentials.h
  std::string passwordHash;  // Argon2id of the password digest, never the digest itself
  int highestRank = 1;       // the highest rank any of its characters reached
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
  // False when the slot is already filled or the name is taken.
  virtual bool storeCharacter(AccountId account, int slot, const protocol::CharRecordText& record) = 0;
  // False when the account holds no character of that name.
  virtual bool deleteCharacter(AccountId account, std::string_view name) = 0;
};

}  // namespace server
