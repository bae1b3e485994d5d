#pragma once
// Accounts, characters, their friends and blocks, and reset tokens in one SQLite file (or ":memory:"). The schema is made on first open. Every
// value reaches SQL as a bound parameter; the only text spliced into statements is our own column list.
//
// Made so that no call waits for the disk: a file database runs in WAL mode with synchronous NORMAL,
// so a commit only appends to the log (no sync), and a WalCheckpointer on its own thread copies the
// log back into the file and syncs it. A crash of the server loses nothing committed; a power cut may
// lose the last second of commits, never the file's consistency. Every statement is prepared once,
// when the connection opens.

#include <memory>
#include <string>

#include "server/store/storage.h"

struct sqlite3;

namespace server {

class SqliteStorage final : public Storage {
 public:
  // How long a write waits for another process (a backup, say) that holds the database before it fails.
  static constexpr int kBusyTimeoutMs = 1000;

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
  std::optional<protocol::CharRecordText> findCharacter(std::string_view name) override;
  bool storeCharacter(AccountId account, int slot, const protocol::CharRecordText& record) override;
  bool deleteCharacter(AccountId account, std::string_view name) override;
  bool setExtras(AccountId account, int slot, int glasses, int hat) override;
  std::optional<std::string> storedCharacterName(std::string_view name) override;
  std::vector<std::string> characterList(CharacterList list, std::string_view owner) override;
  bool addToCharacterList(CharacterList list, std::string_view owner, std::string_view name) override;
  bool removeFromCharacterList(CharacterList list, std::string_view owner, std::string_view name) override;
  bool inCharacterList(CharacterList list, std::string_view owner, std::string_view name) override;
  void storeResetToken(AccountId account, std::string_view tokenHash, std::int64_t expiresAt,
                       std::int64_t now) override;
  std::optional<AccountId> resetTokenAccount(std::string_view tokenHash, std::int64_t now) override;
  bool resetPassword(std::string_view tokenHash, std::int64_t now, std::string_view passwordHash) override;
  void recordGameEnd(const std::vector<CharacterResult>& results) override;

 private:
  struct Statements;
  struct ListStatements;
  ListStatements& statementsFor(CharacterList list);
  class Connection;

  std::unique_ptr<Connection> connection_;
  std::unique_ptr<Statements> statements_;
};

}  // namespace server
