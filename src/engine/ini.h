#pragma once
// INI text: named sections of key/value pairs, values strings or reals. What the writer writes the
// reader gives back unchanged; strings are quoted and escaped, so no value can start a section or a
// key. The reader skips every line it cannot make sense of and never fails.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class IniFile {
 public:
  static IniFile parse(std::string_view text);
  std::string text() const;
  // How many non-blank, non-comment lines the parse could not use; 0 for anything the writer wrote.
  int skippedLines() const { return skippedLines_; }

  bool sectionExists(std::string_view section) const;
  bool keyExists(std::string_view section, std::string_view key) const;
  std::vector<std::string> sections() const;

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
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> keys;
  };
  const std::string* find(std::string_view section, std::string_view key) const;
  bool store(std::string_view section, std::string_view key, std::string value);

  std::vector<Section> sections_;
  int skippedLines_ = 0;
};

}  // namespace engine
