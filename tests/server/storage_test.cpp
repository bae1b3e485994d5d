/*
 * Exercises the SQLite storage on real files and in memory: what reaches the disk, what survives
 * reopening, how a finished game is recorded and which files are refused. File tests take a path
 * that is cleaned up afterwards, and some open a second raw connection to look at the database or
 * make an update fail. The game-end tests share two accounts with three characters and pass
 * hand-built results to recordGameEnd, then read the records back. Where a test closes the storage
 * before looking at the file, an inner scope does it.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "server/core/character_rules.h"
#include "server_fixture.h"

namespace server_test {
namespace {

// Holds a path and creates no file itself. Declare it before the storage that uses it: locals and
// members are destroyed in reverse order, so the database is closed before its files are removed.
class TemporaryDatabase {
 public:
  // The running test's name is part of the path, which keeps tests apart. A file left there by an
  // earlier run is removed first, so each test starts without old data.
  TemporaryDatabase()
      : path_(std::filesystem::temp_directory_path() /
              ("dominoes-server-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db")) {
    std::filesystem::remove(path_);
  }
  ~TemporaryDatabase() {
    // SQLite keeps its rollback journal, write-ahead log and shared memory beside the database
    // under these suffixes. Removing one that does not exist is no error.
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(path_.string() + suffix);
  }
  std::string path() const { return path_.string(); }
  // Reads the main file alone. A commit that is still in the write-ahead log does not show up
  // here.
  std::string bytes() const {
    std::ifstream in(path_, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }

 private:
  std::filesystem::path path_;
};

TEST(Storage, KeepsNoPasswordInAnyFormTheClientSends) {
  const TemporaryDatabase database;
  const PasswordHasher hasher(HashCost::lowest());
  {
    // The scope closes the storage before the file is read. Closing the last connection moves the
    // write-ahead log into the main file, where the searches below look.
    SqliteStorage storage(database.path());
    AccountService accounts(storage, settingsWithCode(), {});
    ASSERT_EQ(handled(accounts, hasher, createAccountRequest("ana@example.com", "Sup3rSecret"), "10.0.0.1", Clock::now()).body,
              kAccountCreated);
  }
  const std::string file = database.bytes();
  // Shows first that the account really is in these bytes. Without this, the searches for the
  // password would also succeed on an empty file.
  ASSERT_NE(file.find("ana@example.com"), std::string::npos);
  // The plain password, its base64 form and the MD5 of that form are each searched for.
  for (const std::string& secret : {std::string("Sup3rSecret"), engine::base64Encode("Sup3rSecret"),
                                    engine::md5Hex(engine::base64Encode("Sup3rSecret"))})
    EXPECT_EQ(file.find(secret), std::string::npos) << secret;
  EXPECT_NE(file.find("$argon2id$"), std::string::npos);
}

// Everything is written in the inner scope, then read through a new storage object, so nothing can
// come from memory kept by the first one.
TEST(Storage, AccountsAndCharactersSurviveARestart) {
  const TemporaryDatabase database;
  const PasswordHasher hasher(HashCost::lowest());
  {
    SqliteStorage storage(database.path());
    AccountService accounts(storage, settingsWithCode(), {});
    handled(accounts, hasher, createAccountRequest("ana@example.com", "secret12"), "10.0.0.1", Clock::now());
    Server server(storage, hasher, {}, {});
    server.connect(1, "10.0.0.1", Clock::now());
    settled(server, hasher, server.receive(1, loginFor("ana@example.com", "secret12"), Clock::now()), Clock::now());
    // "slot3" comes back as slot number 3, and the numbers come back as text: nation 4 is read as
    // "4".
    server.receive(1, protocol::MsgCreateChar{"slot3", "Ann", 4, 1, 2, 3, 1, 4, 5, 6, 2}, Clock::now());
  }
  SqliteStorage reopened(database.path());
  const auto account = reopened.findAccount("ana@example.com");
  ASSERT_TRUE(account);
  const auto slots = reopened.characters(account->id);
  ASSERT_EQ(slots.size(), 1u);
  EXPECT_EQ(slots[0].slot, 3);
  EXPECT_EQ(slots[0].record.name, "Ann");
  EXPECT_EQ(slots[0].record.nation, "4");
  EXPECT_EQ(slots[0].record.avatarHair, "6");
}

// A second connection to the file, as an operator's tool would open one.
class RawConnection {
 public:
  // Opened without the create flag, so a missing file is not silently made.
  explicit RawConnection(const std::string& path) { sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr); }
  ~RawConnection() { sqlite3_close(db_); }
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;
  void execute(const std::string& sql) { ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_); }
  // Gives the first column of the first row, or "" when there is no row or the value is NULL. The
  // text is copied before the statement is finalized, because SQLite frees its own copy then.
  std::string text(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr);
    std::string value = sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0)
                            ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))
                            : "";
    sqlite3_finalize(statement);
    return value;
  }

 private:
  sqlite3* db_ = nullptr;
};

TEST(Storage, AFileDatabaseRunsInWalModeAndItsLogReachesTheFileWhileOpen) {
  const TemporaryDatabase database;
  SqliteStorage storage(database.path());
  ASSERT_TRUE(storage.createAccount("ana@example.com", "hash"));
  // The raw connection is a temporary that closes at the end of this line. The storage stays open,
  // so the log file is still there for the next check.
  EXPECT_EQ(RawConnection(database.path()).text("PRAGMA journal_mode"), "wal");
  EXPECT_TRUE(std::filesystem::exists(database.path() + "-wal"));
  // The commit went to the log; the checkpointer copies it into the database file on its own.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Looks again every 50 ms and stops as soon as the address appears. The 20 seconds just bound a
  // failing run, and the check after the loop decides the result.
  while (database.bytes().find("ana@example.com") == std::string::npos && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_NE(database.bytes().find("ana@example.com"), std::string::npos);
}

// Ana's account owns Ann and Abe, Bea's owns Bea. The second character on one account lets tests
// tell a character's record from its account's highest rank.
class GameEnd : public ::testing::Test {
 protected:
  GameEnd() {
    storage.createAccount("ana@example.com", "hash");
    storage.createAccount("bea@example.com", "hash");
    ana = storage.findAccount("ana@example.com")->id;
    bea = storage.findAccount("bea@example.com")->id;
    store(ana, 1, "Ann");
    store(ana, 2, "Abe");
    store(bea, 1, "Bea");
  }
  // The slot argument decides where the character goes. The "slot1" inside the message is a fixed
  // filler, so Abe is stored in slot 2 all the same.
  void store(AccountId account, int slot, const std::string& name) {
    ASSERT_TRUE(storage.storeCharacter(
        account, slot, freshCharacterRecord(protocol::MsgCreateChar{"slot1", name, 5, 1, 1, 1, 1, 1, 1, 1, 1})));
  }
  // Compares names exactly. A missing character is reported as a failure and gives an empty
  // record, so the checks that follow fail as well instead of crashing.
  protocol::CharRecordText record(AccountId account, const std::string& name) {
    for (const auto& slot : storage.characters(account))
      if (slot.record.name == name) return slot.record;
    ADD_FAILURE() << name << " is not stored";
    return {};
  }
  // A result has two parts: added is summed onto the stored statistics, while after holds the rank
  // and score to store as they are, here 2 and 5. The 35 in added.score differs from 5 on purpose,
  // so mixing the two up shows.
  static CharacterResult winner(AccountId account, const std::string& name) {
    CharacterResult result{account, name, {}, {2, 5}};
    result.added.wins = 1;
    result.added.keyWins = 1;
    result.added.score = 35;
    return result;
  }
  static CharacterResult loser(AccountId account, const std::string& name) {
    CharacterResult result{account, name, {}, {1, 0}};
    result.added.gamesLost = 1;
    result.added.blocks = 2;
    return result;
  }

  TemporaryDatabase database;
  SqliteStorage storage{database.path()};
  AccountId ana = 0, bea = 0;
};

// After two games wins are 1 + 1 = 2 and Bea's blocks 2 + 2 = 4. The score stays 5, the value set
// by each game, and is not 35 + 35 = 70.
TEST_F(GameEnd, AddsEveryStatisticAndSetsRankAndScoreForEachCharacter) {
  storage.recordGameEnd({winner(ana, "Ann"), loser(bea, "Bea")});
  storage.recordGameEnd({winner(ana, "Ann"), loser(bea, "bea")});  // names match whatever their case

  const protocol::CharRecordText ann = record(ana, "Ann"), bea_ = record(bea, "Bea"), abe = record(ana, "Abe");
  EXPECT_EQ(ann.wins, "2");
  EXPECT_EQ(ann.keyWins, "2");
  EXPECT_EQ(ann.gamesLost, "0");
  EXPECT_EQ(ann.score, "5");
  EXPECT_EQ(ann.rank, "2");
  EXPECT_EQ(bea_.gamesLost, "2");
  EXPECT_EQ(bea_.blocks, "4");
  EXPECT_EQ(bea_.wins, "0");
  EXPECT_EQ(bea_.rank, "1");
  EXPECT_EQ(abe.wins, "0") << "another character of the same account is left alone";
  EXPECT_EQ(storage.findAccount("ana@example.com")->highestRank, 2);
  EXPECT_EQ(storage.findAccount("bea@example.com")->highestRank, 1);
}

TEST_F(GameEnd, NeverLowersTheAccountsHighestRank) {
  CharacterResult high = winner(ana, "Ann");
  // Ann lifts the account to 7, then Abe finishes at 2. The account keeps the larger of the two
  // while Abe's own record says 2.
  high.after = {7, 0};
  storage.recordGameEnd({high});
  storage.recordGameEnd({winner(ana, "Abe")});
  EXPECT_EQ(storage.findAccount("ana@example.com")->highestRank, 7);
  EXPECT_EQ(record(ana, "Abe").rank, "2");
}

TEST_F(GameEnd, PassesOverACharacterNoLongerThereAndStoresTheRest) {
  ASSERT_TRUE(storage.deleteCharacter(bea, "Bea"));
  CharacterResult gone = winner(bea, "Bea");
  // Rank 9 would stand out if the result of a deleted character still reached the account, whose
  // highest rank must stay 1. It comes first in the list, so Ann's stored loss shows that the work
  // goes on past it.
  gone.after = {9, 0};
  storage.recordGameEnd({gone, loser(ana, "Ann")});
  EXPECT_EQ(record(ana, "Ann").gamesLost, "1");
  EXPECT_EQ(storage.findAccount("bea@example.com")->highestRank, 1);
}

TEST_F(GameEnd, AFailureHalfWayStoresNothingOfThatGameAndTheNextOneGoesThrough) {
  RawConnection tool(database.path());
  // The trigger rejects any update of Bea's row. RAISE(ABORT) undoes the failing statement but
  // leaves an open transaction open, so Ann's update, made just before, disappears only if the
  // storage rolls back itself.
  tool.execute("CREATE TRIGGER failing BEFORE UPDATE ON characters WHEN NEW.name = 'Bea' "
               "BEGIN SELECT RAISE(ABORT, 'disk trouble'); END");
  EXPECT_THROW(storage.recordGameEnd({winner(ana, "Ann"), loser(bea, "Bea")}), std::runtime_error);
  EXPECT_EQ(record(ana, "Ann").wins, "0");
  EXPECT_EQ(record(ana, "Ann").rank, "1");
  EXPECT_EQ(storage.findAccount("ana@example.com")->highestRank, 1);

  tool.execute("DROP TRIGGER failing");
  // The same game recorded again must succeed, which it could not if the failed attempt had left a
  // transaction open. Ann's single win also shows that nothing of the first attempt was counted.
  storage.recordGameEnd({winner(ana, "Ann"), loser(bea, "Bea")});
  EXPECT_EQ(record(ana, "Ann").wins, "1");
  EXPECT_EQ(record(bea, "Bea").gamesLost, "1");
}

TEST(Storage, TakesHostileTextAsPlainValues) {
  SqliteStorage storage(":memory:");
  // The quote would end a string literal if this were pasted into a statement. Treated as a value
  // it is an ordinary name: created once, refused as a duplicate and found again.
  const std::string hostile = "x'); DROP TABLE accounts; --";
  EXPECT_TRUE(storage.createAccount(hostile, "hash"));
  EXPECT_FALSE(storage.createAccount(hostile, "hash"));
  EXPECT_TRUE(storage.findAccount(hostile));
  EXPECT_FALSE(storage.characterNameTaken("' OR 1=1 --"));
  EXPECT_FALSE(storage.deleteCharacter(1, "' OR 1=1 --"));
}

TEST(Storage, RefusesADatabaseItCannotOpen) {
  // SQLite can create a missing file but not a missing folder, so opening this path fails.
  EXPECT_THROW(SqliteStorage("/nonexistent-folder/x/y.db"), std::runtime_error);
}

TEST(Storage, RefusesADamagedFileAndLeavesItAsItWas) {
  const TemporaryDatabase database;
  const std::string garbage(4096, 'x');
  // The stream is a temporary, closed at the end of this line, so all 4096 bytes are on disk
  // before the storage opens the file.
  std::ofstream(database.path(), std::ios::binary) << garbage;
  EXPECT_THROW(SqliteStorage{database.path()}, std::runtime_error);
  // The refusal must not repair, empty or overwrite the file, so its bytes are compared in full.
  EXPECT_EQ(database.bytes(), garbage);
}

}  // namespace
}  // namespace server_test
