/*
 * Turns events into single text lines and writes them with a UTC time stamp. logLine() puts the
 * fields in a fixed order, and the sink from timeStampedLines() adds the stamp and writes under a
 * lock.
 */
#include "server/core/log.h"

#include <cstdio>
#include <ctime>
#include <memory>
#include <mutex>

namespace server {
namespace {

void appendField(std::string& line, std::string_view key, std::string_view value) {
  if (!line.empty()) line += ' ';
  line += key;
  line += '=';
  if (value.empty()) {
    line += '-';
    return;
  }
  // The cast matters where char is signed: UTF-8 bytes from 0x80 up would otherwise be negative
  // and come out as "?".
  for (const char c : value) line += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
}

// Tests whether a value is present, not whether it is zero: an id of 0 is written as "0".
std::string numberOrNothing(const auto& value) { return value ? std::to_string(*value) : std::string(); }

}  // namespace

std::string logLine(const LogEvent& event) {
  std::string line;
  appendField(line, "session", numberOrNothing(event.session));
  appendField(line, "address", event.address);
  appendField(line, "account", numberOrNothing(event.account));
  appendField(line, "event", event.event);
  appendField(line, "outcome", event.outcome);
  return line;
}

std::string isoTimeStamp(std::chrono::system_clock::time_point when) {
  const auto milliseconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count() % 1000;
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[80];  // room for any value the fields can hold, not only those of a real date
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(milliseconds));
  return text;
}

LogSink timeStampedLines(std::ostream& out) {
  // std::function may copy the closure, so the mutex is shared for the copies to lock the same
  // one. The stream is held by reference and must outlive them.
  auto mutex = std::make_shared<std::mutex>();
  return [&out, mutex](std::string_view line) {
    const std::string stamped = isoTimeStamp(std::chrono::system_clock::now()) + ' ' + std::string(line) + '\n';
    const std::lock_guard lock(*mutex);
    out << stamped << std::flush;
  };
}

}  // namespace server
