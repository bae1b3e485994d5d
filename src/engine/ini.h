#pragma once
// INI text: named sections of key/value pairs, values strings or reals. What the writer writes the
// reader gives back unchanged; strings are quoted and escaped, so no value can start a section or a
// key. The reader skips every line it cannot make sense of and never fails. Sections and keys are
// found by hash and kept in flat lists, so reading or writing a text costs time in proportion to its
// length and a lookup costs the same however many keys the text holds.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/name_index.h"

namespace engine {

class IniFile {
 public:
  static IniFile parse(std::string_view text);
  std::string text() const;
  // How many non-blank, non-comment lines the parse could not use; 0 for anything the writer wrote.
  int skippedLines() const { return skippedLines_; }
  // How many section headers and keys the parse met a second time (the later key wins); 0 for anything
  // the writer wrote.
  int repeatedNames() const { return repeatedNames_; }

  bool sectionExists(std::string_view section) const;
  bool keyExists(std::string_view section, std::string_view key) const;
  std::vector<std::string> sections() const;
  // The section's keys in the order of the text; none for a missing section.
  std::vector<std::string> keys(std::string_view section) const;

  // A missing section or key reads as the fallback; so does a real that is not a number.
  std::string readString(std::string_view section, std::string_view key, std::string_view fallback) const;
  double readReal(std::string_view section, std::string_view key, double fallback) const;

  // False, and nothing written, for a section or key name that the format cannot hold or a real that
  // is not finite. A first write to a section creates it.
  bool writeString(std::string_view section, std::string_view key, std::string_view value);
  bool writeReal(std::string_view section, std::string_view key, double value);
  void deleteSection(std::string_view section);

  // Names may not be empty, have space at either end, start a comment or hold "[", "]", "=", '"' or a line break.
  static bool validName(std::string_view name);

 private:
  // Every key of every section in one list, in the order it was read or first written; a section's
  // keys are gathered only when the text is written.
  struct Entry {
    std::uint32_t section;
    std::string key;
    std::string value;
  };
  std::size_t findSection(std::string_view section) const;
  std::size_t findEntry(std::size_t section, std::string_view key) const;
  const std::string* find(std::string_view section, std::string_view key) const;
  std::size_t sectionFor(std::string_view section);
  // False when the key was already there; its value is replaced either way.
  bool put(std::size_t section, std::string_view key, std::string value);
  bool store(std::string_view section, std::string_view key, std::string value);
  void reindex();

  std::vector<std::string> sections_;
  std::vector<Entry> entries_;
  NameIndex sectionIndex_;  // of `sections_`
  NameIndex entryIndex_;    // of `entries_`, by key within its section
  int skippedLines_ = 0;
  int repeatedNames_ = 0;
};

}  // namespace engine
