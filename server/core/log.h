#pragma once
// Where the server writes what it does: one line per event, in the form
//
//   2027-01-01T12:44:34.123Z session=17 address=10.0.0.9 account=4 event=login outcome=accepted
//
// with "-" for what the event has no value for (an account service request has no session; nobody is
// logged in before a login). The outcome runs to the end of the line. Lines never hold a password, a
// digest, a hash, an e-mail address or a reset token: an event carries only ids, an address and our
// own words, and that is all a line can be made from.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace server {

using LogSink = std::function<void(std::string_view line)>;

struct LogEvent {
  std::optional<std::uint64_t> session;
  std::string_view address;  // the peer's IP address; empty when none
  std::optional<std::int64_t> account;
  std::string_view event;    // one word: connect, login, account, character, password, session...
  std::string_view outcome;  // what became of it, in a few words
};

// The line without its time stamp, as LogSink receives it. A control character in any value (there
// should be none) is written as "?", so that an event is always one line.
std::string logLine(const LogEvent& event);

// UTC, ISO 8601 with milliseconds: "2027-01-01T12:44:34.123Z".
std::string isoTimeStamp(std::chrono::system_clock::time_point when);

// The sink the program writes with: each line stamped with the time it arrives and written whole, so
// that the logic's and the network's threads never interleave their lines.
LogSink timeStampedLines(std::ostream& out);

}  // namespace server
