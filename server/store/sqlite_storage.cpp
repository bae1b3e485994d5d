#include "server/store/sqlite_storage.h"

#include <sqlite3.h>

#include <stdexcept>

#include "server/core/character_fields.h"

namespace server {
namespace {

// One prepared statement, finalised however the caller leaves.
class Statement {
 public:
  Statement(sqlite3* db, const std::string& sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement_, nullptr) != SQLITE_OK)
      throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(db));
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void bind(int index, std::string_view text) {
    check(sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
  }
  void bind(int index, std::int64_t value) { check(sqlite3_bind_int64(statement_, index, value)); }

  // True while a row is there to read.
  bool step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(db_));
  }
  // A step that may break a UNIQUE or PRIMARY KEY rule: false when it did.
  bool stepUnlessDuplicate() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_DONE) return true;
    if (result == SQLITE_CONSTRAINT) return false;
    throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(db_));
  }

  std::string text(int column) const {
    const unsigned char* value = sqlite3_column_text(statement_, column);
    return value ? reinterpret_cast<const char*>(value) : "";
  }
  std::int64_t integer(int column) const { return sqlite3_column_int64(statement_, column); }

 private:
  void check(int result) const {
    if (result != SQLITE_OK) throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(db_));
  }

  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

std::string characterColumns() {
  std::string columns;
  for (const CharacterField& field : kCharacterFields) {
    if (!columns.empty()) columns += ", ";
    columns += field.column;
  }
  return columns;
}

std::string characterTable() {
  std::string sql =
      "CREATE TABLE IF NOT EXISTS characters ("
      " account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,"
      " slot INTEGER NOT NULL CHECK (slot BETWEEN 1 AND 3),"
      " name TEXT NOT NULL UNIQUE COLLATE NOCASE";
  for (const CharacterField& field : kCharacterFields)
    if (field.member != &protocol::CharRecordText::name) sql += ", " + std::string(field.column) + " INTEGER NOT NULL";
  return sql + ", PRIMARY KEY (account_id, slot))";
}

}  // namespace

SqliteStorage::SqliteStorage(const std::string& path) {
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    const std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw std::runtime_error("cannot open the database " + path + ": " + reason);
  }
  try {
    sqlite3_busy_timeout(db_, 2000);
    execute("PRAGMA foreign_keys = ON");
    execute(
        "CREATE TABLE IF NOT EXISTS accounts ("
        " id INTEGER PRIMARY KEY,"
        " email TEXT NOT NULL UNIQUE,"
        " password_hash TEXT NOT NULL,"
        " highest_rank INTEGER NOT NULL DEFAULT 1)");
    execute(characterTable().c_str());
  } catch (...) {
    sqlite3_close(db_);
    throw;
  }
}

SqliteStorage::~SqliteStorage() { sqlite3_close(db_); }

void SqliteStorage::execute(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string reason = error ? error : "unknown error";
    sqlite3_free(error);
    throw std::runtime_error("database: " + reason);
  }
}

std::optional<Account> SqliteStorage::findAccount(std::string_view email) {
  Statement select(db_, "SELECT id, email, password_hash, highest_rank FROM accounts WHERE email = ?1");
  select.bind(1, email);
  if (!select.step()) return std::nullopt;
  return Account{select.integer(0), select.text(1), select.text(2), static_cast<int>(select.integer(3))};
}

bool SqliteStorage::createAccount(std::string_view email, std::string_view passwordHash) {
  Statement insert(db_, "INSERT INTO accounts (email, password_hash) VALUES (?1, ?2)");
  insert.bind(1, email);
  insert.bind(2, passwordHash);
  return insert.stepUnlessDuplicate();
}

void SqliteStorage::setPasswordHash(AccountId account, std::string_view passwordHash) {
  Statement update(db_, "UPDATE accounts SET password_hash = ?1 WHERE id = ?2");
  update.bind(1, passwordHash);
  update.bind(2, account);
  update.step();
}

std::vector<protocol::SlotRecord> SqliteStorage::characters(AccountId account) {
  Statement select(db_, "SELECT slot, " + characterColumns() + " FROM characters WHERE account_id = ?1 ORDER BY slot");
  select.bind(1, account);
  std::vector<protocol::SlotRecord> slots;
  while (select.step()) {
    protocol::SlotRecord slot;
    slot.slot = static_cast<std::uint8_t>(select.integer(0));
    for (std::size_t i = 0; i < kCharacterFields.size(); ++i)
      slot.record.*kCharacterFields[i].member = select.text(static_cast<int>(i) + 1);
    slots.push_back(std::move(slot));
  }
  return slots;
}

bool SqliteStorage::characterNameTaken(std::string_view name) {
  Statement select(db_, "SELECT 1 FROM characters WHERE name = ?1");
  select.bind(1, name);
  return select.step();
}

bool SqliteStorage::storeCharacter(AccountId account, int slot, const protocol::CharRecordText& record) {
  std::string placeholders;
  for (std::size_t i = 0; i < kCharacterFields.size(); ++i) placeholders += ", ?" + std::to_string(i + 3);
  Statement insert(db_,
                   "INSERT INTO characters (account_id, slot, " + characterColumns() + ") VALUES (?1, ?2" + placeholders + ")");
  insert.bind(1, account);
  insert.bind(2, static_cast<std::int64_t>(slot));
  for (std::size_t i = 0; i < kCharacterFields.size(); ++i)
    insert.bind(static_cast<int>(i) + 3, record.*kCharacterFields[i].member);
  return insert.stepUnlessDuplicate();
}

bool SqliteStorage::deleteCharacter(AccountId account, std::string_view name) {
  Statement remove(db_, "DELETE FROM characters WHERE account_id = ?1 AND name = ?2");
  remove.bind(1, account);
  remove.bind(2, name);
  remove.step();
  return sqlite3_changes(db_) > 0;
}

}  // namespace server
