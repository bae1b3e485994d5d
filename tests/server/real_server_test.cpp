/*
 * Starts the real server as a process of its own and talks to it over TLS, as a browser on the web
 * port and as the game on the game port. Helpers create accounts, send page requests, log in and
 * fetch the reset link from the outbox folder, so each test reads as a user's steps. Beyond the
 * replies, the tests look at what the server leaves behind: its log, its database file and what
 * survives a restart. Each test has a server of its own, so accounts, mails and log lines don't
 * mix.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

#include "engine/encoding.h"
#include "server_fixture.h"
#include "support/server_process.h"
#include "support/tls_test_client.h"

namespace server_test {
namespace {

using testing_support::ServerProcess;
using testing_support::TlsTestClient;

std::string createAccountOverHttps(const ServerProcess& server, const std::string& email, const std::string& password) {
  TlsTestClient web(server.httpPort(), server.caFile());
  // The password is Base64 text first and URL-encoded after, because Base64 may contain +, / and
  // =, which mean something else in a form body.
  const std::string form = "username=" + engine::urlEncode(email) +
                           "&pwd=" + engine::urlEncode(engine::base64Encode(password)) + "&cond=" +
                           ServerProcess::kServiceCode;
  web.write("POST /createAccount.php HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/x-www-form-urlencoded\r\n"
            "Content-Length: " + std::to_string(form.size()) + "\r\n\r\n" + form);
  // Reads until the connection ends, then drops the headers by cutting after the first blank line.
  const std::string reply = web.readToEnd();
  return reply.substr(reply.find("\r\n\r\n") + 4);
}

struct Answer {
  int status = 0;
  std::string body;
};

Answer https(const ServerProcess& server, const std::string& method, const std::string& target,
             const std::string& form = "") {
  TlsTestClient web(server.httpPort(), server.caFile());
  std::string request = method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  if (method == "POST")
    request += "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " + std::to_string(form.size()) +
               "\r\n";
  web.write(request + "\r\n" + form);
  const std::string reply = web.readToEnd();
  // The status is the three characters from position 9, as in "HTTP/1.1 200 OK", so 12 characters
  // are the least that can hold it. A shorter reply gives status 0, which no test expects.
  if (reply.size() < 12) return {};
  return {std::stoi(reply.substr(9, 3)), reply.substr(reply.find("\r\n\r\n") + 4)};
}

// The one mail the outbox will hold, once the server has written it.
std::string mailInOutbox(const ServerProcess& server) {
  // The mail may be written after the page has been answered, so the folder is looked at every 20
  // ms for up to 20 seconds. An empty result means that none came.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    std::error_code ignored;
    // With the error code passed in, a folder that can't be opened counts as empty and is tried
    // again instead of throwing. The first .eml met is returned, in no set order, so a test should
    // ask for just one mail.
    for (const auto& entry : std::filesystem::directory_iterator(server.outbox(), ignored))
      if (entry.path().extension() == ".eml") {
        std::ifstream file(entry.path());
        return std::string(std::istreambuf_iterator<char>(file), {});
      }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return "";
}

// Opens a new connection for each try, so a refused login can't spoil the next one.
bool logsIn(const ServerProcess& server, const std::string& email, const std::string& password) {
  TlsTestClient game(server.gamePort(), server.caFile());
  game.write(protocol::encode(loginFor(email, password)));
  return game.next<protocol::StatusLoginOk>().has_value();
}

// The reset page's address and token in the one mail of the outbox; empty when there is no such link.
struct ResetLink {
  std::string page, token;
};
ResetLink mailedLink(const ServerProcess& server) {
  const std::string mail = mailInOutbox(server);
  std::smatch found;
  // The dots of the host are escaped so that they match as dots. The path must follow the host
  // text directly; group 1 is the path with its query and group 2 the 64 hex digits, and the slash
  // is put back in front to make a request target. Both are copied out before the mail they point
  // into goes away.
  if (!std::regex_search(mail, found, std::regex(std::regex_replace(server.webHost(), std::regex(R"([.])"), R"(\.)") +
                                                 R"((resetPassword\?token=([0-9a-f]{64})))")))
    return {};
  return {"/" + found[1].str(), found[2]};
}

TEST(RealServer, AResetMailInTheOutboxLeadsToANewPasswordTheGameLogsInWith) {
  ServerProcess server;
  ASSERT_EQ(createAccountOverHttps(server, "cy@example.com", "secret56"), kAccountCreated);
  const Answer asked = https(server, "GET", "/pwdResetEmail.php?username=cy%40example.com");
  EXPECT_EQ(asked.status, 200);
  EXPECT_EQ(asked.body, kResetRequested);

  const std::string mail = mailInOutbox(server);
  ASSERT_FALSE(mail.empty());
  EXPECT_NE(mail.find("To: <cy@example.com>\r\n"), std::string::npos);
  const auto [page, token] = mailedLink(server);
  ASSERT_FALSE(token.empty()) << mail;
  EXPECT_EQ(server.log().find(token), std::string::npos) << "the token never reaches the log";

  const Answer form = https(server, "GET", page);
  EXPECT_EQ(form.status, 200);
  EXPECT_NE(form.body.find("<form method=\"post\""), std::string::npos);
  // The token is hex and the password plain letters and digits, so neither needs URL encoding
  // here.
  const Answer set = https(server, "POST", "/resetPassword", "token=" + token + "&password=fresh777&again=fresh777");
  EXPECT_EQ(set.status, 200);
  EXPECT_NE(set.body.find("Password set"), std::string::npos);

  EXPECT_TRUE(logsIn(server, "cy@example.com", "fresh777"));
  EXPECT_FALSE(logsIn(server, "cy@example.com", "secret56"));
  // The second try uses a new password, again888; the last login with fresh777 proves that it was
  // not applied.
  EXPECT_EQ(https(server, "POST", "/resetPassword", "token=" + token + "&password=again888&again=again888").status,
            410);
  EXPECT_EQ(https(server, "GET", page).status, 410);
  EXPECT_TRUE(logsIn(server, "cy@example.com", "fresh777"));
}

// The running server keeps a link's time with the link: once it has run out the page and the new
// password are refused, and the old password stays the one that logs in.
TEST(RealServer, AResetLinkWhoseTimeHasRunOutIsRefused) {
  ServerProcess server;
  ASSERT_EQ(createAccountOverHttps(server, "dee@example.com", "secret78"), kAccountCreated);
  ASSERT_EQ(https(server, "GET", "/pwdResetEmail.php?username=dee%40example.com").status, 200);
  const auto [page, token] = mailedLink(server);
  ASSERT_FALSE(token.empty());
  // The page must open first, so that the later 410 can be put down to the changed time.
  ASSERT_EQ(https(server, "GET", page).status, 200);

  // As the clock would leave it at the link's last second: what an operator's tool could do to the
  // database while the server runs, without waiting out the link's lifetime.
  sqlite3* db = nullptr;
  // A second connection to the file the server has open. Without the create flag a wrong path
  // fails here instead of making an empty database, and the busy timeout waits up to five seconds
  // for a lock the server may hold.
  ASSERT_EQ(sqlite3_open_v2((server.folder() / "server.db").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  sqlite3_busy_timeout(db, 5000);
  // strftime gives text, so it is cast to keep the column a number. The end is set to the current
  // second, which already counts as expired. There is no WHERE because one link was asked for, and
  // the count of changed rows confirms it.
  EXPECT_EQ(sqlite3_exec(db, "UPDATE reset_tokens SET expires_at = CAST(strftime('%s', 'now') AS INTEGER)", nullptr,
                         nullptr, nullptr),
            SQLITE_OK)
      << sqlite3_errmsg(db);
  EXPECT_EQ(sqlite3_changes(db), 1);
  sqlite3_close(db);

  EXPECT_EQ(https(server, "GET", page).status, 410);
  EXPECT_EQ(https(server, "POST", "/resetPassword", "token=" + token + "&password=fresh777&again=fresh777").status,
            410);
  EXPECT_FALSE(logsIn(server, "dee@example.com", "fresh777"));
  EXPECT_TRUE(logsIn(server, "dee@example.com", "secret78"));
}

TEST(RealServer, CharactersMadeOverTlsOutliveARestart) {
  ServerProcess server;
  ASSERT_EQ(createAccountOverHttps(server, "ana@example.com", "secret12"), kAccountCreated);
  {
    // The inner block ends this connection before the server is restarted.
    TlsTestClient game(server.gamePort(), server.caFile());
    game.write(protocol::encode(loginFor("ana@example.com", "secret12")));
    ASSERT_TRUE(game.next<protocol::StatusLoginOk>());
    game.write(protocol::encode(protocol::MsgCreateChar{"slot2", "keisha", 52, 1, 2, 3, 1, 4, 5, 6, 2}));
    EXPECT_TRUE(game.next<protocol::StatusCharStored>());
    // The same name in other letter case and another slot must be refused: names clash regardless
    // of case.
    game.write(protocol::encode(protocol::MsgCreateChar{"slot3", "KEISHA", 52, 1, 2, 3, 1, 4, 5, 6, 2}));
    const auto refused = game.next<protocol::StatusCharRefused>();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->reason, kNameTaken);
  }
  EXPECT_TRUE(server.logShows("event=character outcome=made in slot 2"));

  server.restart();
  // The port is asked for again after the restart, not kept from before.
  TlsTestClient game(server.gamePort(), server.caFile());
  game.write(protocol::encode(loginFor("ana@example.com", "secret12")));
  ASSERT_TRUE(game.next<protocol::StatusLoginOk>());
  game.write(protocol::encode(protocol::MsgCharsRequest{}));
  const auto slots = game.next<protocol::StatusCharSlots>();
  ASSERT_TRUE(slots);
  // One slot shows both that the first character was kept and that the refused one was never
  // stored.
  ASSERT_EQ(slots->slots.size(), 1u);
  EXPECT_EQ(slots->slots[0].slot, 2);
  // Sent as "keisha", it comes back with a capital: the server settles the spelling.
  EXPECT_EQ(slots->slots[0].record.name, "Keisha");
  EXPECT_EQ(slots->slots[0].record.avatarHair, "6");
}

TEST(RealServer, AWrongPasswordIsToldBeforeTheClose) {
  ServerProcess server;
  ASSERT_EQ(createAccountOverHttps(server, "bob@example.com", "secret34"), kAccountCreated);
  TlsTestClient game(server.gamePort(), server.caFile());
  game.write(protocol::encode(loginFor("bob@example.com", "wrong999")));
  // The reason has to arrive as a message before the connection ends, or the player would see just
  // a lost connection.
  const auto refused = game.next<protocol::StatusFatalError>();
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->message, kWrongLogin);
  EXPECT_TRUE(game.closedByServer());
}

// Every form a secret takes between the game and the server, and what the server keeps of it.
std::vector<std::string> secretForms(const std::string& password) {
  std::vector<std::string> forms;
  // Two texts, the password and its Base64 form, each give five strings: the text, its URL-encoded
  // form, its MD5 in lower and upper case, and the Base64 of that digest. That makes ten for each
  // password.
  for (const std::string& text : {password, engine::base64Encode(password)}) {
    const std::string digest = engine::md5Hex(text);
    std::string upper = digest;
    // The cast to unsigned char is needed because toupper is undefined for negative values.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const std::string& form : {text, engine::urlEncode(text), digest, upper, engine::base64Encode(digest)})
      forms.push_back(form);
  }
  return forms;
}

TEST(RealServer, ALogOfGuessesLoginsAPasswordChangeAndAResetHoldsNoSecret) {
  ServerProcess server;
  ASSERT_EQ(createAccountOverHttps(server, "ana@example.com", "Secret123"), kAccountCreated);
  // The account exists already, so this password is never stored, but it did reach the server and
  // must stay out of the log too.
  EXPECT_EQ(createAccountOverHttps(server, "ana@example.com", "Other1234"), kAccountExists);
  const std::vector<std::string> guesses{"Guess0001", "Guess0002", "Guess0003"};
  for (const std::string& guess : guesses) {
    TlsTestClient game(server.gamePort(), server.caFile());
    game.write(protocol::encode(loginFor("ana@example.com", guess)));
    ASSERT_TRUE(game.next<protocol::StatusFatalError>());
  }
  {
    TlsTestClient game(server.gamePort(), server.caFile());
    game.write(protocol::encode(loginFor("ana@example.com", "Secret123")));
    ASSERT_TRUE(game.next<protocol::StatusLoginOk>());
    // The login message is built just for its digest, so the address can be empty. The new digest
    // comes first and the current one second; the first try carries a wrong current password, the
    // next the right one.
    game.write(protocol::encode(protocol::MsgChangePassword{loginFor("", "Newpass456").passwordDigest,
                                                            loginFor("", "Wrong7777").passwordDigest}));
    EXPECT_EQ(game.next<protocol::StatusPasswordChange>()->message, kWrongCurrentPassword);
    game.write(protocol::encode(protocol::MsgChangePassword{loginFor("", "Newpass456").passwordDigest,
                                                            loginFor("", "Secret123").passwordDigest}));
    EXPECT_EQ(game.next<protocol::StatusPasswordChange>()->message, kPasswordChanged);
  }
  EXPECT_TRUE(logsIn(server, "ana@example.com", "Newpass456"));
  ASSERT_EQ(https(server, "GET", "/pwdResetEmail.php?username=ana%40example.com").status, 200);
  const auto [page, token] = mailedLink(server);
  ASSERT_FALSE(token.empty());
  EXPECT_EQ(https(server, "POST", "/resetPassword", "token=" + token + "&password=Reset9999&again=Reset9999").status, 200);
  EXPECT_TRUE(logsIn(server, "ana@example.com", "Reset9999"));
  // Both events must be in the log before it is searched, or a log that recorded nothing would
  // pass.
  ASSERT_TRUE(server.logShows("event=password outcome=changed"));
  ASSERT_TRUE(server.logShows("event=login outcome=refused: wrong address or password"));

  const std::string log = server.log();
  // "$argon2" is how an encoded Argon2 hash begins, so it finds any such hash without knowing its
  // salt. With these four, five passwords and three guesses at ten forms each, 84 strings are
  // looked for.
  std::vector<std::string> secrets{"ana@example.com", engine::base64Encode("ana@example.com"), "$argon2", token};
  for (const char* password : {"Secret123", "Other1234", "Newpass456", "Wrong7777", "Reset9999"})
    for (const std::string& form : secretForms(password)) secrets.push_back(form);
  for (const std::string& guess : guesses)
    for (const std::string& form : secretForms(guess)) secrets.push_back(form);
  for (const std::string& secret : secrets) EXPECT_EQ(log.find(secret), std::string::npos) << secret << " in\n" << log;
}

}  // namespace
}  // namespace server_test
