#include "server/store/sqlite_storage.h"

#include <sqlite3.h>

#include <array>
#include <optional>
#include <stdexcept>

#include "server/core/character_fields.h"
#include "server/store/sqlite_statement.h"
#include "server/store/wal_checkpointer.h"

namespace server {
namespace {

// Pairs a column of characters with the member of a game's change that is added to it.
struct StatisticColumn {
  std::string_view column;
  int rules::CharacterChange::*member;
};

using Change = rules::CharacterChange;
// The order here sets the parameter numbers in gameEndUpdate(), and recordGameEnd() binds by
// walking the same array. A column must also be among kCharacterFields, from which the table is
// made, or the update does not prepare and the storage does not open. Score and rank are left out
// because they are replaced, not added to.
inline constexpr std::array<StatisticColumn, 13> kStatisticColumns{{
    {"wins", &Change::wins},
    {"setWins", &Change::setWins},
    {"wins500", &Change::wins500},
    {"wins250", &Change::wins250},
    {"gamesLost", &Change::gamesLost},
    {"setsLost", &Change::setsLost},
    {"lost500", &Change::lost500},
    {"lost250", &Change::lost250},
    {"blocks", &Change::blocks},
    {"blockWins", &Change::blockWins},
    {"loveGiven", &Change::loveGiven},
    {"loveRecieved", &Change::loveRecieved},
    {"keyWins", &Change::keyWins},
}};

// The shared column order for the SELECTs and the INSERT. Both reading and binding go by position
// in kCharacterFields, so a query that lists the columns in any other way would put values into
// the wrong members.
std::string characterColumns() {
  std::string columns;
  for (const CharacterField& field : kCharacterFields) {
    if (!columns.empty()) columns += ", ";
    columns += field.column;
  }
  return columns;
}

// The row's character columns start at firstColumn, in the order characterColumns() lists them.
protocol::CharRecordText characterAt(const Statement::Run& row, int firstColumn) {
  protocol::CharRecordText record;
  for (std::size_t i = 0; i < kCharacterFields.size(); ++i)
    record.*kCharacterFields[i].member = row.text(static_cast<int>(i) + firstColumn);
  return record;
}

// NOCASE on the name makes its UNIQUE rule, and every comparison with the column, ignore the case
// of ASCII letters: "Anna" and "ANNA" cannot both exist. The other fields are bound as text and
// turned into numbers by their INTEGER type, so "12" is stored as 12 and read back as "12". A
// table that already exists keeps the columns it was made with.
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

std::string characterInsert() {
  std::string placeholders;
  // ?1 and ?2 are the account and the slot, so field 0 is ?3, field 1 is ?4 and so on.
  for (std::size_t i = 0; i < kCharacterFields.size(); ++i) placeholders += ", ?" + std::to_string(i + 3);
  return "INSERT INTO characters (account_id, slot, " + characterColumns() + ") VALUES (?1, ?2" + placeholders + ")";
}

// ?1 the account, ?2 the name, then each statistic to add in kStatisticColumns' order, the score and
// the rank.
std::string gameEndUpdate() {
  std::string sql = "UPDATE characters SET ";
  int parameter = 3;
  for (const StatisticColumn& statistic : kStatisticColumns) {
    sql += std::string(statistic.column) + " = " + std::string(statistic.column) + " + ?" + std::to_string(parameter++) + ", ";
  }
  // With 13 statistics in ?3 to ?15, the counter stands at 16 here: the score is ?16 and the rank
  // ?17.
  sql += "score = ?" + std::to_string(parameter) + ", rank = ?" + std::to_string(parameter + 1);
  return sql + " WHERE account_id = ?1 AND name = ?2";
}

// One list of names per character, both ends its characters: deleting either takes the entry away.
std::string characterListTable(const std::string& table) {
  // The foreign keys can point at characters(name) because that column is UNIQUE. The primary key
  // allows a pair once per list, in whatever case it is written, which is how adding a name twice
  // is noticed.
  return "CREATE TABLE IF NOT EXISTS " + table +
         " ("
         " owner TEXT NOT NULL COLLATE NOCASE REFERENCES characters(name) ON DELETE CASCADE,"
         " name TEXT NOT NULL COLLATE NOCASE REFERENCES characters(name) ON DELETE CASCADE,"
         " PRIMARY KEY (owner, name))";
}

void execute(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    // Copied first, since the message belongs to SQLite and is freed before the throw.
    const std::string reason = error ? error : "unknown error";
    sqlite3_free(error);
    throw std::runtime_error("database: " + reason);
  }
}

// The journal mode the database ended up in: "wal" for a file, "memory" for ":memory:".
std::string enterWalMode(sqlite3* db) {
  Statement pragma(db, "PRAGMA journal_mode = WAL");
  Statement::Run run = pragma.run();
  return run.step() ? run.text(0) : "";
}

}  // namespace

// Owns the database handle and, for a file, the checkpointer. A constructor that throws gets no
// destructor call, so both of its failure paths close the handle themselves.
class SqliteStorage::Connection {
 public:
  explicit Connection(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
      // SQLite hands back a handle even for most failed opens, to carry the message and to be
      // closed; it is null when there was no memory for one.
      const std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
      sqlite3_close(db_);
      throw std::runtime_error("cannot open the database " + path + ": " + reason);
    }
    try {
      sqlite3_busy_timeout(db_, kBusyTimeoutMs);
      // SQLite leaves foreign keys unenforced by default and the setting belongs to the
      // connection. Without it ON DELETE CASCADE does nothing, and a deleted character would stay
      // in other players' lists.
      execute(db_, "PRAGMA foreign_keys = ON");
      const bool wal = enterWalMode(db_) == "wal";
      execute(db_, "PRAGMA synchronous = NORMAL");
      execute(db_,
              "CREATE TABLE IF NOT EXISTS accounts ("
              " id INTEGER PRIMARY KEY,"
              " email TEXT NOT NULL UNIQUE,"
              " password_hash TEXT NOT NULL,"
              " highest_rank INTEGER NOT NULL DEFAULT 1)");
      // Made after accounts and before the two lists, following the direction of the references.
      execute(db_, characterTable().c_str());
      for (const char* list : {"friends", "blocks"}) execute(db_, characterListTable(list).c_str());
      execute(db_,
              "CREATE TABLE IF NOT EXISTS reset_tokens ("
              " token_hash TEXT PRIMARY KEY,"
              " account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,"
              " expires_at INTEGER NOT NULL)");
      // An in-memory database has no log, so it gets no checkpointer and keeps the default
      // setting.
      if (wal) {
        // Checkpoints are the checkpointer's alone, so that no commit of ours ever runs one.
        sqlite3_wal_autocheckpoint(db_, 0);
        checkpointer_.emplace(path);
      }
    } catch (...) {
      checkpointer_.reset();
      sqlite3_close(db_);
      throw;
    }
  }
  ~Connection() {
    // Dropped by hand because members are destroyed after this body, which would be after the
    // handle is closed.
    checkpointer_.reset();
    // The last connection to close checkpoints what is left and removes the log.
    sqlite3_close(db_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  sqlite3* db() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
  std::optional<WalCheckpointer> checkpointer_;
};

// The same four queries for either list table. New rows normally take the highest rowid plus one,
// so ordering by rowid gives the order in which names were added.
struct SqliteStorage::ListStatements {
  ListStatements(sqlite3* db, const std::string& table)
      : names(db, "SELECT name FROM " + table + " WHERE owner = ?1 ORDER BY rowid"),
        add(db, "INSERT INTO " + table + " (owner, name) VALUES (?1, ?2)"),
        remove(db, "DELETE FROM " + table + " WHERE owner = ?1 AND name = ?2"),
        holds(db, "SELECT 1 FROM " + table + " WHERE owner = ?1 AND name = ?2") {}

  Statement names, add, remove, holds;
};

// All statements are compiled when this is built, so the tables must exist by then, and a mistake
// in any SQL text shows when the storage opens instead of at the first call.
struct SqliteStorage::Statements {
  explicit Statements(sqlite3* db)
      : begin(db, "BEGIN IMMEDIATE"),
        commit(db, "COMMIT"),
        rollback(db, "ROLLBACK"),
        findAccount(db, "SELECT id, email, password_hash, highest_rank FROM accounts WHERE email = ?1"),
        createAccount(db, "INSERT INTO accounts (email, password_hash) VALUES (?1, ?2)"),
        setPasswordHash(db, "UPDATE accounts SET password_hash = ?1 WHERE id = ?2"),
        characters(db, "SELECT slot, " + characterColumns() + " FROM characters WHERE account_id = ?1 ORDER BY slot"),
        characterNameTaken(db, "SELECT 1 FROM characters WHERE name = ?1"),
        storedCharacterName(db, "SELECT name FROM characters WHERE name = ?1"),
        findCharacter(db, "SELECT " + characterColumns() + " FROM characters WHERE name = ?1"),
        storeCharacter(db, characterInsert()),
        deleteCharacter(db, "DELETE FROM characters WHERE account_id = ?1 AND name = ?2"),
        setExtras(db, "UPDATE characters SET avatarShades = ?3, avatarHat = ?4 WHERE account_id = ?1 AND slot = ?2"),
        gameEnd(db, gameEndUpdate()),
        raiseHighestRank(db, "UPDATE accounts SET highest_rank = MAX(highest_rank, ?2) WHERE id = ?1"),
        forgetResetTokens(db, "DELETE FROM reset_tokens WHERE account_id = ?1 OR expires_at <= ?2"),
        storeResetToken(db, "INSERT INTO reset_tokens (token_hash, account_id, expires_at) VALUES (?1, ?2, ?3)"),
        resetTokenAccount(db, "SELECT account_id FROM reset_tokens WHERE token_hash = ?1 AND expires_at > ?2"),
        friends(db, "friends"),
        blocks(db, "blocks") {}

  Statement begin, commit, rollback;
  Statement findAccount, createAccount, setPasswordHash;
  Statement characters, characterNameTaken, storedCharacterName, findCharacter, storeCharacter, deleteCharacter,
      setExtras;
  Statement gameEnd, raiseHighestRank;
  Statement forgetResetTokens, storeResetToken, resetTokenAccount;
  ListStatements friends, blocks;
};

// The order of the members matters: connection_ is declared first, so it is ready when statements_
// needs its handle and outlives it on the way down. SQLite will not close a connection that still
// has unfinalized statements.
SqliteStorage::SqliteStorage(const std::string& path)
    : connection_(std::make_unique<Connection>(path)), statements_(std::make_unique<Statements>(connection_->db())) {}

// Defaulted here, where Connection and Statements are complete types, as unique_ptr needs in order
// to delete them.
SqliteStorage::~SqliteStorage() = default;

std::optional<Account> SqliteStorage::findAccount(std::string_view email) {
  Statement::Run select = statements_->findAccount.run();
  select.bind(1, email);
  if (!select.step()) return std::nullopt;
  return Account{select.integer(0), select.text(1), select.text(2), static_cast<int>(select.integer(3))};
}

// The new account gets its id from SQLite and a highest rank of 1 from the column's default.
bool SqliteStorage::createAccount(std::string_view email, std::string_view passwordHash) {
  Statement::Run insert = statements_->createAccount.run();
  insert.bind(1, email);
  insert.bind(2, passwordHash);
  return insert.stepUnlessDuplicate();
}

// An id that matches no account changes nothing and raises no error.
void SqliteStorage::setPasswordHash(AccountId account, std::string_view passwordHash) {
  Statement::Run update = statements_->setPasswordHash.run();
  update.bind(1, passwordHash);
  update.bind(2, account);
  update.step();
}

std::vector<protocol::SlotRecord> SqliteStorage::characters(AccountId account) {
  Statement::Run select = statements_->characters.run();
  select.bind(1, account);
  std::vector<protocol::SlotRecord> slots;
  while (select.step()) {
    protocol::SlotRecord slot;
    // The table's CHECK keeps slots between 1 and 3, so the narrowing loses nothing.
    slot.slot = static_cast<std::uint8_t>(select.integer(0));
    slot.record = characterAt(select, 1);
    slots.push_back(std::move(slot));
  }
  return slots;
}

bool SqliteStorage::characterNameTaken(std::string_view name) {
  Statement::Run select = statements_->characterNameTaken.run();
  select.bind(1, name);
  return select.step();
}

std::optional<protocol::CharRecordText> SqliteStorage::findCharacter(std::string_view name) {
  Statement::Run select = statements_->findCharacter.run();
  select.bind(1, name);
  if (!select.step()) return std::nullopt;
  return characterAt(select, 0);
}

// A filled slot breaks the primary key and a taken name the UNIQUE rule. The call does not tell
// the two apart, so a caller that needs the reason has to ask characterNameTaken().
bool SqliteStorage::storeCharacter(AccountId account, int slot, const protocol::CharRecordText& record) {
  Statement::Run insert = statements_->storeCharacter.run();
  insert.bind(1, account);
  insert.bind(2, static_cast<std::int64_t>(slot));
  for (std::size_t i = 0; i < kCharacterFields.size(); ++i)
    insert.bind(static_cast<int>(i) + 3, record.*kCharacterFields[i].member);
  return insert.stepUnlessDuplicate();
}

// The account is part of the condition, so a name held by another account is left alone and gives
// false.
bool SqliteStorage::deleteCharacter(AccountId account, std::string_view name) {
  Statement::Run remove = statements_->deleteCharacter.run();
  remove.bind(1, account);
  remove.bind(2, name);
  remove.step();
  // Counts the character's own row, not the list entries that the cascade removes. It must be read
  // before another statement changes rows on this connection.
  return sqlite3_changes(connection_->db()) > 0;
}

void SqliteStorage::storeResetToken(AccountId account, std::string_view tokenHash, std::int64_t expiresAt,
                                    std::int64_t now) {
  // Declared before the Runs and so destroyed after them: if a step throws, the statements are
  // reset before ROLLBACK is run.
  Transaction transaction(statements_->begin, statements_->commit, statements_->rollback);
  {
    Statement::Run forget = statements_->forgetResetTokens.run();
    forget.bind(1, account);
    forget.bind(2, now);
    forget.step();
  }
  Statement::Run insert = statements_->storeResetToken.run();
  insert.bind(1, tokenHash);
  insert.bind(2, account);
  insert.bind(3, expiresAt);
  insert.step();
  transaction.commit();
}

// The expiry second itself is already too late: a token with expires_at 1000 is good at 999 and
// refused at 1000, the same moment from which forgetResetTokens deletes it.
std::optional<AccountId> SqliteStorage::resetTokenAccount(std::string_view tokenHash, std::int64_t now) {
  Statement::Run select = statements_->resetTokenAccount.run();
  select.bind(1, tokenHash);
  select.bind(2, now);
  if (!select.step()) return std::nullopt;
  return select.integer(0);
}

bool SqliteStorage::resetPassword(std::string_view tokenHash, std::int64_t now, std::string_view passwordHash) {
  // Taking the write lock before the token is looked up means that no other connection can use or
  // replace it between the check and the update.
  Transaction transaction(statements_->begin, statements_->commit, statements_->rollback);
  const std::optional<AccountId> account = resetTokenAccount(tokenHash, now);
  // Leaves through the destructor's rollback, with nothing written yet.
  if (!account) return false;
  setPasswordHash(*account, passwordHash);
  // Deletes by account, not by hash, so the used token goes together with any other the account
  // holds and all that have expired.
  Statement::Run forget = statements_->forgetResetTokens.run();
  forget.bind(1, *account);
  forget.bind(2, now);
  forget.step();
  transaction.commit();
  return true;
}

bool SqliteStorage::setExtras(AccountId account, int slot, int glasses, int hat) {
  Statement::Run update = statements_->setExtras.run();
  update.bind(1, account);
  update.bind(2, static_cast<std::int64_t>(slot));
  update.bind(3, static_cast<std::int64_t>(glasses));
  update.bind(4, static_cast<std::int64_t>(hat));
  update.step();
  // SQLite counts a matched row even if its values stay the same, so putting on the same hat again
  // still gives true.
  return sqlite3_changes(connection_->db()) > 0;
}

void SqliteStorage::recordGameEnd(const std::vector<CharacterResult>& results) {
  Transaction transaction(statements_->begin, statements_->commit, statements_->rollback);
  for (const CharacterResult& result : results) {
    // Both Runs end with the loop's body, which resets the statements for the next character. An
    // empty list of results commits an empty transaction.
    Statement::Run update = statements_->gameEnd.run();
    update.bind(1, result.account);
    update.bind(2, result.name);
    int parameter = 3;
    for (const StatisticColumn& statistic : kStatisticColumns)
      update.bind(parameter++, static_cast<std::int64_t>(result.added.*statistic.member));
    update.bind(parameter++, static_cast<std::int64_t>(result.after.score));
    update.bind(parameter, static_cast<std::int64_t>(result.after.rank));
    update.step();
    // No row matched both account and name, so the account's highest rank must not move either.
    if (sqlite3_changes(connection_->db()) == 0) continue;

    // MAX in the statement keeps the better value: with a highest rank of 5, a new rank of 3
    // leaves 5, and 7 makes it 7.
    Statement::Run raise = statements_->raiseHighestRank.run();
    raise.bind(1, result.account);
    raise.bind(2, static_cast<std::int64_t>(result.after.rank));
    raise.step();
  }
  transaction.commit();
}

std::optional<std::string> SqliteStorage::storedCharacterName(std::string_view name) {
  Statement::Run select = statements_->storedCharacterName.run();
  select.bind(1, name);
  if (!select.step()) return std::nullopt;
  return select.text(0);
}

// Picks the prepared set for the list, so the four list calls below share their code.
SqliteStorage::ListStatements& SqliteStorage::statementsFor(CharacterList list) {
  return list == CharacterList::Friends ? statements_->friends : statements_->blocks;
}

// An owner with no entries, or one that does not exist, gives an empty list.
std::vector<std::string> SqliteStorage::characterList(CharacterList list, std::string_view owner) {
  Statement::Run select = statementsFor(list).names.run();
  select.bind(1, owner);
  std::vector<std::string> names;
  while (select.step()) names.push_back(select.text(0));
  return names;
}

// The name is kept in the spelling passed in, and characterList() returns it that way;
// storedCharacterName() gives the character's own spelling. Both ends must be existing characters,
// or the foreign key refuses the row and the answer is false as well.
bool SqliteStorage::addToCharacterList(CharacterList list, std::string_view owner, std::string_view name) {
  Statement::Run insert = statementsFor(list).add.run();
  insert.bind(1, owner);
  insert.bind(2, name);
  return insert.stepUnlessDuplicate();
}

bool SqliteStorage::removeFromCharacterList(CharacterList list, std::string_view owner, std::string_view name) {
  Statement::Run remove = statementsFor(list).remove.run();
  remove.bind(1, owner);
  remove.bind(2, name);
  remove.step();
  return sqlite3_changes(connection_->db()) > 0;
}

// Looks in one direction: that A lists B says nothing about B listing A.
bool SqliteStorage::inCharacterList(CharacterList list, std::string_view owner, std::string_view name) {
  Statement::Run select = statementsFor(list).holds.run();
  select.bind(1, owner);
  select.bind(2, name);
  return select.step();
}

}  // namespace server
