#pragma once
// Positions in a list of named things, found by the names' hashes. One flat table of numbers and no
// allocation per name, so filing n names costs about n steps and finding one about one.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class NameIndex {
 public:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  // FNV-1a of the name, its bits mixed at the end so that names differing in their last letters do not
  // crowd into neighbouring slots; the seed tells apart equal names in different groups.
  static std::uint32_t hash(std::string_view name, std::uint32_t seed = 0) {
    std::uint32_t h = 2166136261u ^ (seed * 2654435761u);
    for (const unsigned char c : name) h = (h ^ c) * 16777619u;
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    return h ^ (h >> 16);
  }

  // The first position filed under the hash for which `matches(position)` holds, or npos.
  template <class Matches>
  std::size_t find(std::uint32_t hash, const Matches& matches) const {
    if (slots_.empty()) return npos;
    for (std::size_t i = hash & mask();; i = (i + 1) & mask()) {
      const Slot& slot = slots_[i];
      if (slot.position == 0) return npos;
      if (slot.hash == hash && matches(slot.position - 1)) return slot.position - 1;
    }
  }
  void add(std::uint32_t hash, std::size_t position) {
    if ((count_ + 1) * 2 > slots_.size()) resize(count_ + 1);
    insert({hash, static_cast<std::uint32_t>(position + 1)});
    ++count_;
  }
  // Makes room for that many positions at once.
  void reserve(std::size_t count) {
    if (count * 2 > slots_.size()) resize(count);
  }
  void clear() {
    slots_.clear();
    count_ = 0;
  }

 private:
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t position = 0;  // one more than the position; 0 for a free slot
  };
  std::size_t mask() const { return slots_.size() - 1; }
  void insert(Slot slot) {
    std::size_t i = slot.hash & mask();
    while (slots_[i].position != 0) i = (i + 1) & mask();
    slots_[i] = slot;
  }
  // Keeps the table at most half full, so that a search meets a free slot soon.
  void resize(std::size_t count) {
    std::size_t size = 16;
    while (size < count * 2) size *= 2;
    const std::vector<Slot> old = std::move(slots_);
    slots_.assign(size, Slot{});
    for (const Slot& slot : old)
      if (slot.position != 0) insert(slot);
  }

  std::vector<Slot> slots_;
  std::size_t count_ = 0;
};

}  // namespace engine
