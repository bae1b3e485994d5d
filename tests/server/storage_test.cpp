#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "server_fixture.h"

namespace server_test {
namespace {

class TemporaryDatabase {
 public:
  TemporaryDatabase()
      : path_(std::filesystem::temp_directory_path() /
              ("dominoes-server-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db")) {
    std::filesystem::remove(path_);
  }
  ~TemporaryDatabase() {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(path_.string() + suffix);
  }
  std::string path() const { return path_.string(); }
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
    SqliteStorage storage(database.path());
    AccountService accounts(storage, {kServiceCode}, {});
    ASSERT_EQ(handled(accounts, hasher, createAccountRequest("ana@example.com", "Sup3rSecret"), "10.0.0.1", Clock::now()).body,
              kAccountCreated);
  }
  const std::string file = database.bytes();
  ASSERT_NE(file.find("ana@example.com"), std::string::npos);
  for (const std::string& secret : {std::string("Sup3rSecret"), engine::base64Encode("Sup3rSecret"),
                                    engine::md5Hex(engine::base64Encode("Sup3rSecret"))})
    EXPECT_EQ(file.find(secret), std::string::npos) << secret;
  EXPECT_NE(file.find("$argon2id$"), std::string::npos);
}

TEST(Storage, AccountsAndCharactersSurviveARestart) {
  const TemporaryDatabase database;
  const PasswordHasher hasher(HashCost::lowest());
  {
    SqliteStorage storage(database.path());
    AccountService accounts(storage, {kServiceCode}, {});
    handled(accounts, hasher, createAccountRequest("ana@example.com", "secret12"), "10.0.0.1", Clock::now());
    Server server(storage, hasher, {}, {});
    server.connect(1, "10.0.0.1", Clock::now());
    settled(server, hasher, server.receive(1, loginFor("ana@example.com", "secret12"), Clock::now()), Clock::now());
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

TEST(Storage, TakesHostileTextAsPlainValues) {
  SqliteStorage storage(":memory:");
  const std::string hostile = "x'); DROP TABLE accounts; --";
  EXPECT_TRUE(storage.createAccount(hostile, "hash"));
  EXPECT_FALSE(storage.createAccount(hostile, "hash"));
  EXPECT_TRUE(storage.findAccount(hostile));
  EXPECT_FALSE(storage.characterNameTaken("' OR 1=1 --"));
  EXPECT_FALSE(storage.deleteCharacter(1, "' OR 1=1 --"));
}

TEST(Storage, RefusesADatabaseItCannotOpen) {
  EXPECT_THROW(SqliteStorage("/nonexistent-folder/x/y.db"), std::runtime_error);
}

TEST(Storage, RefusesADamagedFileAndLeavesItAsItWas) {
  const TemporaryDatabase database;
  const std::string garbage(4096, 'x');
  std::ofstream(database.path(), std::ios::binary) << garbage;
  EXPECT_THROW(SqliteStorage{database.path()}, std::runtime_error);
  EXPECT_EQ(database.bytes(), garbage);
}

}  // namespace
}  // namespace server_test
