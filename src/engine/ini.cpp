#include "engine/ini.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace engine {

namespace {

std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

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
      default: out += quoted[i];
    }
  }
  return std::nullopt;
}

std::string formatReal(double value) {
  if (value == std::floor(value) && std::fabs(value) < 9.0e15) {
    return std::to_string(static_cast<long long>(value));
  }
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

bool IniFile::validName(std::string_view name) {
  if (name.empty() || trim(name) != name || name.front() == ';' || name.front() == '#') return false;
  return name.find_first_of("[]=\"\r\n") == std::string_view::npos;
}

IniFile IniFile::parse(std::string_view text) {
  IniFile ini;
  Section* current = nullptr;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line = trim(line.substr(0, line.size() - 1));
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;

    if (line.front() == '[') {
      // A damaged header takes its keys with it rather than filing them under the section before.
      current = nullptr;
      const std::string_view name = line.back() == ']' ? trim(line.substr(1, line.size() - 2)) : std::string_view{};
      if (!validName(name)) {
        ++ini.skippedLines_;
        continue;
      }
      auto it =
          std::find_if(ini.sections_.begin(), ini.sections_.end(), [&](const Section& s) { return s.name == name; });
      if (it == ini.sections_.end()) {
        ini.sections_.push_back({std::string(name), {}});
        it = ini.sections_.end() - 1;
      }
      current = &*it;
      continue;
    }

    const auto equals = line.find('=');
    const std::string_view key = equals == std::string_view::npos ? std::string_view{} : trim(line.substr(0, equals));
    const std::string_view raw = equals == std::string_view::npos ? std::string_view{} : trim(line.substr(equals + 1));
    const bool badValue = !raw.empty() && raw.front() == '"' && !unquote(raw);
    if (!current || !validName(key) || badValue) {
      ++ini.skippedLines_;
      continue;
    }
    // Values are kept as they stand in the text, so what is read is written back unchanged.
    ini.store(current->name, key, std::string(raw));
  }
  return ini;
}

std::string IniFile::text() const {
  std::string out;
  for (const Section& s : sections_) {
    out += '[' + s.name + "]\n";
    for (const auto& [key, value] : s.keys) out += key + '=' + value + '\n';
  }
  return out;
}

bool IniFile::sectionExists(std::string_view section) const {
  return std::any_of(sections_.begin(), sections_.end(), [&](const Section& s) { return s.name == section; });
}

bool IniFile::keyExists(std::string_view section, std::string_view key) const { return find(section, key) != nullptr; }

std::vector<std::string> IniFile::sections() const {
  std::vector<std::string> names;
  for (const Section& s : sections_) names.push_back(s.name);
  return names;
}

const std::string* IniFile::find(std::string_view section, std::string_view key) const {
  for (const Section& s : sections_) {
    if (s.name != section) continue;
    for (const auto& [k, v] : s.keys)
      if (k == key) return &v;
  }
  return nullptr;
}

std::string IniFile::readString(std::string_view section, std::string_view key, std::string_view fallback) const {
  const std::string* raw = find(section, key);
  if (!raw) return std::string(fallback);
  // Strings are kept quoted in the text; a value without quotes (written by hand) is taken as it stands.
  if (!raw->empty() && raw->front() == '"') return unquote(*raw).value_or(std::string(fallback));
  return *raw;
}

double IniFile::readReal(std::string_view section, std::string_view key, double fallback) const {
  const std::string text = readString(section, key, "");
  const std::string_view number = trim(text);
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (number.empty() || error != std::errc{} || end != number.data() + number.size() || !std::isfinite(value)) {
    return fallback;
  }
  return value;
}

bool IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
  return store(section, key, quote(value));
}

bool IniFile::writeReal(std::string_view section, std::string_view key, double value) {
  return std::isfinite(value) && store(section, key, formatReal(value));
}

void IniFile::deleteSection(std::string_view section) {
  std::erase_if(sections_, [&](const Section& s) { return s.name == section; });
}

bool IniFile::store(std::string_view section, std::string_view key, std::string value) {
  if (!validName(section) || !validName(key)) return false;
  auto it = std::find_if(sections_.begin(), sections_.end(), [&](const Section& s) { return s.name == section; });
  if (it == sections_.end()) {
    sections_.push_back({std::string(section), {}});
    it = sections_.end() - 1;
  }
  for (auto& [k, v] : it->keys) {
    if (k == key) {
      v = std::move(value);
      return true;
    }
  }
  it->keys.emplace_back(std::string(key), std::move(value));
  return true;
}

}  // namespace engine
