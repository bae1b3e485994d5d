/*
 * Turns each ParseError enumerator into a fixed English phrase, a string literal that callers may
 * keep and must not free.
 */
#include "protocol/parse_error.h"

namespace protocol {

const char* describe(ParseError error) {
  switch (error) {
    case ParseError::UnknownMessageId: return "unknown message id";
    case ParseError::UnknownStatus: return "unknown server status";
    case ParseError::StringTooLong: return "string longer than allowed";
    case ParseError::MessageTooLong: return "message longer than allowed";
    case ParseError::InvalidUtf8: return "string is not valid UTF-8";
    case ParseError::NotANumber: return "number field is not a decimal number";
    case ParseError::NumberTooLarge: return "number field is too large";
    case ParseError::SlotOutOfRange: return "character slot is not 1, 2 or 3";
    case ParseError::Truncated: return "connection ended inside a message";
  }
  // Only a value that matches no enumerator gets here; with no default label, compilers that check
  // enum switches can warn about an unhandled one.
  return "unknown error";
}

}  // namespace protocol
