// The game server's costs per request. Character lists are asked for on every visit to the slots
// screen and must stay far below a millisecond; a password check is slow on purpose (Argon2id at the
// interactive cost), which is why it runs on its own pool: its figure says how many logins a second
// one hashing thread can take.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "server/core/character_rules.h"
#include "server/core/credentials.h"
#include "server/core/http_request.h"
#include "server/core/server.h"
#include "server/store/sqlite_storage.h"

namespace {

using namespace server;

void characterSlotsRequest(benchmark::State& state) {
  SqliteStorage storage(":memory:");
  const PasswordHasher hasher(HashCost::lowest());
  const std::string digest = md5Hex("c2VjcmV0MTI=");
  storage.createAccount("ana@example.com", hasher.hash(digest));
  Server game(storage, hasher, {}, {});
  const auto now = Clock::now();
  game.connect(1, "127.0.0.1", now);
  const Outcome pending = game.receive(1, protocol::MsgLogin{"YW5hQGV4YW1wbGUuY29t", digest, "1.0.1"}, now);
  game.passwordChecked(1, hasher.verify(pending.checks.at(0).storedHash, digest), std::nullopt, now);
  for (const auto& [slot, name] : {std::pair{"slot1", "Ann"}, {"slot2", "Bea"}, {"slot3", "Cy"}})
    game.receive(1, protocol::MsgCreateChar{slot, name, 5, 1, 1, 1, 1, 1, 1, 1, 1}, now);

  for (auto _ : state) {
    Outcome outcome = game.receive(1, protocol::MsgCharsRequest{}, now);
    benchmark::DoNotOptimize(outcome);
  }
}
BENCHMARK(characterSlotsRequest);

// A database file of its own, removed with whatever journal SQLite left beside it.
class BenchDatabase {
 public:
  BenchDatabase()
      : path_((std::filesystem::temp_directory_path() / ("dominoes-bench-" + std::to_string(::getpid()) + ".db")).string()) {
    remove();
  }
  ~BenchDatabase() { remove(); }
  const std::string& path() const { return path_; }

 private:
  void remove() const {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(path_ + suffix);
  }
  std::string path_;
};

// A character made and deleted again in a database file: two commits, each the time the logic thread
// waits for one write while every other request waits behind it.
void characterWriteToFile(benchmark::State& state) {
  const BenchDatabase database;
  SqliteStorage storage(database.path());
  storage.createAccount("ana@example.com", "not a real hash");
  const AccountId account = storage.findAccount("ana@example.com")->id;
  const protocol::CharRecordText record = freshCharacterRecord(protocol::MsgCreateChar{"slot1", "Ann", 5, 1, 1, 1, 1, 1, 1, 1, 1});
  for (auto _ : state) {
    if (!storage.storeCharacter(account, 1, record) || !storage.deleteCharacter(account, record.name)) {
      state.SkipWithError("the character was not written");
      return;
    }
  }
}
BENCHMARK(characterWriteToFile)->Unit(benchmark::kMicrosecond);

void passwordCheckAtProductionCost(benchmark::State& state) {
  const PasswordHasher hasher(HashCost::interactive());
  const std::string digest = md5Hex("c2VjcmV0MTI=");
  const std::string stored = hasher.hash(digest);
  for (auto _ : state) benchmark::DoNotOptimize(hasher.verify(stored, digest));
}
BENCHMARK(passwordCheckAtProductionCost)->Unit(benchmark::kMillisecond);

void accountRequestParse(benchmark::State& state) {
  const std::string request =
      "POST /createAccount.php HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/x-www-form-urlencoded\r\n"
      "Content-Length: 58\r\n\r\nusername=ana.b_1%40example.com&pwd=c2VjcmV0MTI%3D&cond=417";
  if (HttpRequestParser().feed(request) != HttpRequestParser::State::Complete) {
    state.SkipWithError("the sample request does not parse");
    return;
  }
  for (auto _ : state) {
    HttpRequestParser parser;
    benchmark::DoNotOptimize(parser.feed(request));
  }
}
BENCHMARK(accountRequestParse);

}  // namespace
