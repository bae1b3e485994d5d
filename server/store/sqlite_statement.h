#pragma once
// A statement prepared once and run many times. Preparing is most of the cost of a small query, so the
// storage keeps one of these for each query it makes for as long as its connection is open.
//
//   Statement::Run run = findAccount.run();
//   run.bind(1, email);
//   if (run.step()) use(run.text(0));
//   // leaving the scope resets the statement and forgets its values, ready for the next run

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

// Throws std::runtime_error naming the connection's last error.
[[noreturn]] void throwDatabaseError(sqlite3* db);

class Statement {
 public:
  // Throws std::runtime_error when the SQL does not prepare.
  Statement(sqlite3* db, const std::string& sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  class Run {
   public:
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    void bind(int index, std::string_view text);
    void bind(int index, std::int64_t value);
    // True while a row is there to read.
    bool step();
    // A step that may break a UNIQUE or PRIMARY KEY rule: false when it did.
    bool stepUnlessDuplicate();
    std::string text(int column) const;
    std::int64_t integer(int column) const;

   private:
    friend class Statement;
    explicit Run(Statement& statement) : statement_(statement) {}
    Statement& statement_;
  };

  Run run() { return Run(*this); }

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

// BEGIN IMMEDIATE, then COMMIT when commit() is called, or ROLLBACK when the scope is left without it
// (an exception on the way out): everything written in between is stored whole or not at all.
class Transaction {
 public:
  Transaction(Statement& begin, Statement& commit, Statement& rollback);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void commit();

 private:
  Statement& commit_;
  Statement& rollback_;
  bool open_ = true;
};

}  // namespace server
