/*
 * Wraps SQLite's prepared statements and turns its failure codes into exceptions that carry the
 * connection's message. A Statement owns the compiled SQL, a Run borrows it for one execution, and
 * a Transaction drives three Statements through Runs of their own. One Statement serves one Run at
 * a time, since the position and the bound values live in the shared handle.
 */
#include "server/store/sqlite_statement.h"

#include <sqlite3.h>

#include <stdexcept>

namespace server {

void throwDatabaseError(sqlite3* db) { throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(db)); }

Statement::Statement(sqlite3* db, const std::string& sql) : db_(db) {
  if (sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr) != SQLITE_OK)
    throwDatabaseError(db);
}

Statement::~Statement() { sqlite3_finalize(statement_); }

Statement::Run::~Run() {
  sqlite3_reset(statement_.statement_);
  sqlite3_clear_bindings(statement_.statement_);
}

void Statement::Run::bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text now, so the view may end before step() is called.
  if (sqlite3_bind_text(statement_.statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
      SQLITE_OK)
    throwDatabaseError(statement_.db_);
}

void Statement::Run::bind(int index, std::int64_t value) {
  if (sqlite3_bind_int64(statement_.statement_, index, value) != SQLITE_OK) throwDatabaseError(statement_.db_);
}

bool Statement::Run::step() {
  const int result = sqlite3_step(statement_.statement_);
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  throwDatabaseError(statement_.db_);
}

bool Statement::Run::stepUnlessDuplicate() {
  const int result = sqlite3_step(statement_.statement_);
  if (result == SQLITE_DONE) return true;
  if (result == SQLITE_CONSTRAINT) return false;
  throwDatabaseError(statement_.db_);
}

std::string Statement::Run::text(int column) const {
  const unsigned char* value = sqlite3_column_text(statement_.statement_, column);
  // SQL NULL comes back as a null pointer and is read as an empty string.
  return value ? reinterpret_cast<const char*>(value) : "";
}

std::int64_t Statement::Run::integer(int column) const { return sqlite3_column_int64(statement_.statement_, column); }

Transaction::Transaction(Statement& begin, Statement& commit, Statement& rollback) : commit_(commit), rollback_(rollback) {
  // If BEGIN throws, the destructor does not run, so nothing is rolled back that was not opened.
  begin.run().step();
}

Transaction::~Transaction() {
  if (!open_) return;
  try {
    rollback_.run().step();
  } catch (const std::runtime_error&) {
    // Some failures end the transaction themselves; then there is nothing left to roll back.
  }
}

void Transaction::commit() {
  commit_.run().step();
  // Cleared after COMMIT has succeeded: when COMMIT throws, the destructor still rolls back.
  open_ = false;
}

}  // namespace server
