#pragma once
// Accounts and characters in one SQLite file (or ":memory:"). The schema is made on first open. Every
// value reaches SQL as a bound parameter; the only text spliced into statements is our own column list.

#include <memory>
#include <string>

#include "server/store/storage.h"

struct sqlite3;

namespace server {

class SqliteStorage final : public Storage {
 public:
  // Throws std::runtime_error when the file cannot be opened or its schema made.
  explicit SqliteStorage(const std::string& path);
  ~SqliteStorage() override;
  SqliteStorage(const SqliteStorage&) = delete;
  SqliteStorage& operator=(const SqliteStorage&) = delete;

  std::optional<Account> findAccount(std::string_view email) override;
  bool createAccount(std::string_view email, std::string_view passwordHash) override;
  void setPasswordHash(AccountId account, std::string_view passwordHash) override;
  std::vector<protocol::SlotRecord> characters(AccountId account) override;
  bool characterNameTaken(std::string_view name) override;
  bool storeCharacter(AccountId account, int slot, const protocol::CharRecordText& record) override;
  bool deleteCharacter(AccountId account, std::string_view name) override;

 private:
  void execute(const char* sql);

  sqlite3* db_ = nullptr;
};

}  // namespace server
