#pragma once
// Why a run of received bytes can never become a message. Every one of them means the two ends no
// longer agree on where messages begin, so the receiver closes the connection rather than guess.

namespace protocol {

enum class ParseError {
  UnknownMessageId,  // a client message id the game does not define
  UnknownStatus,     // a server status whose layout is not known (this includes the ignored statuses)
  StringTooLong,     // a string ran past the string cap without its terminating zero byte
  MessageTooLong,    // the message could not end within the message cap
  InvalidUtf8,       // a string's bytes are not well-formed UTF-8
  NotANumber,        // a number string holds something other than decimal digits, or nothing
  NumberTooLarge,    // a number string holds more digits than any value the game sends
  SlotOutOfRange,    // a character slot record names a slot other than 1, 2 or 3
  Truncated,         // the connection ended in the middle of a message
};

// A short English reason for messages and logs.
const char* describe(ParseError error);

}  // namespace protocol
