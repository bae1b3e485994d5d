#pragma once
// A short list of tile numbers or pip values kept in place, for hands and the line of play: the rules
// copy a whole game state on every move, and a copy of these is a few bytes with no allocation. It reads
// like a vector and converts to and from one.
//
// The capacity is what the set allows (every tile in one hand, every half on the line); going past it
// throws std::length_error rather than writing past the end, and a value that does not fit a byte
// throws std::out_of_range rather than being stored as another.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace common {

// The line of play at its longest: two pip values for each of the 28 tiles.
inline constexpr std::size_t kLineCapacity = 56;

template <std::size_t Capacity>
class TileList {
 public:
  // Every tile number and pip value fits a byte; small values make copies short and counting quick.
  using value_type = std::int8_t;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using reference = value_type&;
  using const_reference = const value_type&;
  using iterator = value_type*;
  using const_iterator = const value_type*;

  TileList() = default;
  TileList(std::initializer_list<int> values) { assign(values.begin(), values.end()); }
  template <std::forward_iterator It>
  TileList(It first, It last) {
    assign(first, last);
  }
  // Implicit both ways, so that the table's per-seat vectors and these lists mix freely.
  TileList(const std::vector<int>& values) { assign(values.begin(), values.end()); }
  operator std::vector<int>() const { return {begin(), end()}; }

  template <class It>
  void assign(It first, It last) {
    const auto count = std::distance(first, last);
    if (count < 0 || std::size_t(count) > Capacity) throw std::length_error("too many values for a tile list");
    value_type* const past = std::transform(first, last, values_, [](int value) { return checked(value); });
    std::fill(past, values_ + Capacity, value_type(0));
    size_ = std::uint8_t(count);
  }

  iterator begin() { return values_; }
  iterator end() { return values_ + size_; }
  const_iterator begin() const { return values_; }
  const_iterator end() const { return values_ + size_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  static constexpr std::size_t capacity() { return Capacity; }

  reference operator[](std::size_t k) { return values_[k]; }
  int operator[](std::size_t k) const { return values_[k]; }
  reference front() { return values_[0]; }
  reference back() { return values_[size_ - 1]; }
  int front() const { return values_[0]; }
  int back() const { return values_[size_ - 1]; }

  void push_back(int value) {
    if (size_ == Capacity) throw std::length_error("too many values for a tile list");
    values_[size_++] = checked(value);
  }
  // Two values at the front in one move, for a tile laid on the top end.
  void push_front(int first, int second) {
    if (size() + 2 > Capacity) throw std::length_error("too many values for a tile list");
    const value_type a = checked(first), b = checked(second);
    std::copy_backward(begin(), end(), end() + 2);
    values_[0] = a, values_[1] = b;
    size_ += 2;
  }
  iterator erase(const_iterator at) {
    iterator place = begin() + (at - begin());
    std::copy(place + 1, end(), place);
    values_[--size_] = 0;
    return place;
  }
  void clear() {
    std::fill(begin(), end(), value_type(0));
    size_ = 0;
  }

  // How many of the values equal `value`. The rules ask this many times a move; since every slot past
  // the end holds 0, the whole array is counted in a fixed number of steps the compiler can widen.
  int count(int value) const {
    if (value < -128 || value > 127) return 0;
    const value_type wanted = value_type(value);
    std::uint8_t hits = 0;  // a byte, as the slots are: at most 255 of them
    for (const value_type slot : values_) hits = std::uint8_t(hits + (slot == wanted));
    return value == 0 ? int(hits) - int(Capacity - size_) : int(hits);
  }

  friend bool operator==(const TileList& a, const TileList& b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }

 private:
  static_assert(Capacity <= 255, "the size is kept in a byte");
  static value_type checked(int value) {
    if (value < -128 || value > 127) throw std::out_of_range("a value too large for a tile list");
    return value_type(value);
  }
  // Copied whole: a fixed-size copy of a few dozen bytes beats copying a counted part. Every slot past
  // the end holds 0.
  value_type values_[Capacity]{};
  std::uint8_t size_ = 0;
};

}  // namespace common
