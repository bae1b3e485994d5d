/*
 * Reads INI text into memory, answers and changes values by section and key, and produces the text
 * again. The entries of all sections share one list, each tagged with its section's position in
 * the list of names, and two hash indexes lead from names to positions in those lists. New items
 * are appended, so positions hold until a section is deleted, which renumbers and rebuilds the
 * indexes. Values stay in their textual form, quotes and escapes included, and are decoded only
 * when read.
 */
#include "engine/ini.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace engine {

namespace {

bool blank(char c) { return c == ' ' || c == '\t'; }

// The result is a view into the argument, so it must not outlive that text. Carriage returns are
// not blanks here; parse() strips them itself.
std::string_view trim(std::string_view s) {
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// Line breaks must be escaped because parse() splits the text at every newline before it looks at
// quotes.
std::string quote(std::string_view value) {
  std::string out = "\"";
  for (const char c : value) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  out += '"';
  return out;
}

// The text between the quotes, unescaped; nothing when the closing quote is missing or text follows it.
std::optional<std::string> unquote(std::string_view quoted) {
  std::string out;
  // Starts at 1 because callers have already checked that the first character is the opening
  // quote.
  for (std::size_t i = 1; i < quoted.size(); ++i) {
    const char c = quoted[i];
    if (c == '"') {
      if (!trim(quoted.substr(i + 1)).empty()) return std::nullopt;
      return out;
    }
    if (c != '\\') {
      out += c;
      continue;
    }
    if (++i == quoted.size()) return std::nullopt;
    switch (quoted[i]) {
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      // Covers the escaped backslash and quote; an unknown escape simply loses its backslash, so
      // \t gives the letter t.
      default: out += quoted[i];
    }
  }
  return std::nullopt;
}

std::string formatReal(double value) {
  // Whole numbers are written without a fraction or exponent, 3.0 as "3". The limit lies below
  // 2^53, where doubles still hold every integer exactly, and well inside the range of long long,
  // so the cast cannot overflow.
  if (value == std::floor(value) && std::fabs(value) < 9.0e15) {
    return std::to_string(static_cast<long long>(value));
  }
  char buffer[64];
  // Without a precision, to_chars gives the shortest text that reads back as the same double, such
  // as "0.1".
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

bool IniFile::validName(std::string_view name) {
  // Refuses names that would not survive being written and parsed again: outer blanks would be
  // trimmed, and a leading ";" or "#" would turn a key's line into a comment. Blanks inside a name
  // are fine.
  if (name.empty() || trim(name) != name || name.front() == ';' || name.front() == '#') return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    return c == '[' || c == ']' || c == '=' || c == '"' || c == '\r' || c == '\n';
  });
}

IniFile IniFile::parse(std::string_view text) {
  IniFile ini;
  // Room for every line as a key and every "[" as a header, so that nothing grows while the text is read.
  const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  // A "[" inside a value is counted too, which only reserves a little more than needed.
  const auto headers = static_cast<std::size_t>(std::count(text.begin(), text.end(), '['));
  ini.entries_.reserve(lines);
  ini.entryIndex_.reserve(lines);
  ini.sections_.reserve(headers);
  ini.sectionIndex_.reserve(headers);
  std::size_t current = NameIndex::npos;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Every carriage return at the end goes, not just one: a value left ending in one would lose it to
    // the next read of what the writer wrote, and so change each time the file is saved.
    while (!line.empty() && line.back() == '\r') line = trim(line.substr(0, line.size() - 1));
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;

    if (line.front() == '[') {
      // A damaged header takes its keys with it rather than filing them under the section before.
      current = NameIndex::npos;
      // A lone "[" ends in "[", so it takes the empty view and the length minus 2 never wraps
      // below zero. "[]" also gives an empty name, and validName() refuses both.
      const std::string_view name = line.back() == ']' ? trim(line.substr(1, line.size() - 2)) : std::string_view{};
      if (!validName(name)) {
        ++ini.skippedLines_;
        continue;
      }
      // An unchanged count means the section was already known; the keys that follow are then
      // merged into the earlier one.
      const std::size_t before = ini.sections_.size();
      current = ini.sectionFor(name);
      if (ini.sections_.size() == before) ++ini.repeatedNames_;
      continue;
    }

    // The first "=" divides the line, so "a=b=c" is key "a" with value "b=c". A line without one
    // gets an empty key, which fails validName() below and is counted as skipped.
    const auto equals = line.find('=');
    const std::string_view key = equals == std::string_view::npos ? std::string_view{} : trim(line.substr(0, equals));
    const std::string_view raw = equals == std::string_view::npos ? std::string_view{} : trim(line.substr(equals + 1));
    const bool badValue = !raw.empty() && raw.front() == '"' && !unquote(raw);
    if (current == NameIndex::npos || !validName(key) || badValue) {
      ++ini.skippedLines_;
      continue;
    }
    // Values are kept as they stand in the text, so what is read is written back unchanged.
    if (!ini.put(current, key, std::string(raw))) ++ini.repeatedNames_;
  }
  return ini;
}

std::string IniFile::text() const {
  // Each section's keys in their order, gathered by one counting pass over all of them.
  std::vector<std::size_t> first(sections_.size() + 1, 0);
  for (const Entry& e : entries_) ++first[e.section + 1];
  // Turns the counts into start positions. With entries in sections 0, 1, 0, the counts 0, 2, 1
  // become 0, 2, 3: section 0 fills slots 0 and 1, section 1 slot 2.
  for (std::size_t s = 1; s < first.size(); ++s) first[s] += first[s - 1];
  std::vector<const Entry*> ordered(entries_.size());
  // A separate copy moves forward as slots fill, because the output loop still needs the untouched
  // starts in first.
  std::vector<std::size_t> next(first.begin(), first.end() - 1);
  for (const Entry& e : entries_) ordered[next[e.section]++] = &e;

  std::string out;
  for (std::size_t s = 0; s < sections_.size(); ++s) {
    out += '[';
    out += sections_[s];
    out += "]\n";
    for (std::size_t i = first[s]; i < first[s + 1]; ++i) {
      out += ordered[i]->key;
      out += '=';
      out += ordered[i]->value;
      out += '\n';
    }
  }
  return out;
}

bool IniFile::sectionExists(std::string_view section) const { return findSection(section) != NameIndex::npos; }

bool IniFile::keyExists(std::string_view section, std::string_view key) const {
  const std::size_t s = findSection(section);
  return s != NameIndex::npos && findEntry(s, key) != NameIndex::npos;
}

std::vector<std::string> IniFile::sections() const { return sections_; }

std::vector<std::string> IniFile::keys(std::string_view section) const {
  std::vector<std::string> names;
  const std::size_t s = findSection(section);
  if (s == NameIndex::npos) return names;
  for (const Entry& e : entries_)
    if (e.section == s) names.push_back(e.key);
  return names;
}

std::size_t IniFile::findSection(std::string_view section) const {
  // The hash only finds candidates; comparing the names settles it, so two names with equal hashes
  // are not confused. The match is case-sensitive.
  return sectionIndex_.find(NameIndex::hash(section), [&](std::size_t i) { return sections_[i] == section; });
}

std::size_t IniFile::findEntry(std::size_t section, std::string_view key) const {
  // The section number goes into the hash as well, since the same key may appear in many sections.
  return entryIndex_.find(NameIndex::hash(key, static_cast<std::uint32_t>(section)), [&](std::size_t i) {
    return entries_[i].section == section && entries_[i].key == key;
  });
}

std::size_t IniFile::sectionFor(std::string_view section) {
  const std::size_t found = findSection(section);
  if (found != NameIndex::npos) return found;
  // The size before the append is the position the new name is about to take, so this line must
  // come first.
  sectionIndex_.add(NameIndex::hash(section), sections_.size());
  sections_.emplace_back(section);
  return sections_.size() - 1;
}

// Returns true for a new key. A repeated one takes the new value but keeps its old place in the
// order, so in a parsed text the last value wins.
bool IniFile::put(std::size_t section, std::string_view key, std::string value) {
  const std::size_t found = findEntry(section, key);
  if (found != NameIndex::npos) {
    entries_[found].value = std::move(value);
    return false;
  }
  entryIndex_.add(NameIndex::hash(key, static_cast<std::uint32_t>(section)), entries_.size());
  entries_.push_back({static_cast<std::uint32_t>(section), std::string(key), std::move(value)});
  return true;
}

// The pointer leads into entries_, so a later put() or deleteSection() may invalidate it.
const std::string* IniFile::find(std::string_view section, std::string_view key) const {
  const std::size_t s = findSection(section);
  const std::size_t e = s == NameIndex::npos ? NameIndex::npos : findEntry(s, key);
  return e == NameIndex::npos ? nullptr : &entries_[e].value;
}

std::string IniFile::readString(std::string_view section, std::string_view key, std::string_view fallback) const {
  const std::string* raw = find(section, key);
  if (!raw) return std::string(fallback);
  // Strings are kept quoted in the text; a value without quotes (written by hand) is taken as it stands.
  if (!raw->empty() && raw->front() == '"') return unquote(*raw).value_or(std::string(fallback));
  return *raw;
}

double IniFile::readReal(std::string_view section, std::string_view key, double fallback) const {
  // Going through readString() lets a quoted number be read too. A missing key gives empty text,
  // which ends in the fallback below.
  const std::string text = readString(section, key, "");
  const std::string_view number = trim(text);
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // The whole text must be one finite number: "12px", "1e999" and "inf" all give the fallback.
  if (number.empty() || error != std::errc{} || end != number.data() + number.size() || !std::isfinite(value)) {
    return fallback;
  }
  return value;
}

bool IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
  return store(section, key, quote(value));
}

bool IniFile::writeReal(std::string_view section, std::string_view key, double value) {
  // Infinity and NaN are refused without storing anything, as readReal() would not accept them
  // back.
  return std::isfinite(value) && store(section, key, formatReal(value));
}

void IniFile::deleteSection(std::string_view section) {
  const std::size_t gone = findSection(section);
  if (gone == NameIndex::npos) return;
  // Entries go first, while gone still names the right section. Later sections then move down one
  // to match the erase: after deleting section 1, entries of section 2 belong to section 1.
  std::erase_if(entries_, [&](const Entry& e) { return e.section == gone; });
  for (Entry& e : entries_)
    if (e.section > gone) --e.section;
  sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(gone));
  reindex();
}

// Needed after a deletion because positions have shifted and key hashes include the section
// number. The hashes must be formed just as in sectionFor() and put(), or lookups would miss.
void IniFile::reindex() {
  sectionIndex_.clear();
  entryIndex_.clear();
  sectionIndex_.reserve(sections_.size());
  entryIndex_.reserve(entries_.size());
  for (std::size_t s = 0; s < sections_.size(); ++s) sectionIndex_.add(NameIndex::hash(sections_[s]), s);
  for (std::size_t e = 0; e < entries_.size(); ++e)
    entryIndex_.add(NameIndex::hash(entries_[e].key, entries_[e].section), e);
}

bool IniFile::store(std::string_view section, std::string_view key, std::string value) {
  // Both names are checked before sectionFor() runs, so a bad key does not leave a new empty
  // section behind.
  if (!validName(section) || !validName(key)) return false;
  put(sectionFor(section), key, std::move(value));
  return true;
}

}  // namespace engine
