#pragma once
// A short list of tile numbers or pip values kept in place, for hands and the line of play: the rules
// copy a whole game state on every move, and a copy of these is a few bytes with no allocation. It reads
// like a vector and converts to and from one.
//
// The capacity is what the set allows (every tile in one hand, every half on the line); going past it
// throws std::length_error rather than writing past the end.

#include <algorithm>
#include <cstddef>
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
  using value_type = int;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using reference = int&;
  using const_reference = const int&;
  using iterator = int*;
  using const_iterator = const int*;

  TileList() = default;
  TileList(std::initializer_list<int> values) { assign(values.begin(), values.end()); }
  template <std::input_iterator It>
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
    std::copy(first, last, values_);
    size_ = std::size_t(count);
  }

  iterator begin() { return values_; }
  iterator end() { return values_ + size_; }
  const_iterator begin() const { return values_; }
  const_iterator end() const { return values_ + size_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  static constexpr std::size_t capacity() { return Capacity; }

  int& operator[](std::size_t k) { return values_[k]; }
  int operator[](std::size_t k) const { return values_[k]; }
  int& front() { return values_[0]; }
  int& back() { return values_[size_ - 1]; }
  int front() const { return values_[0]; }
  int back() const { return values_[size_ - 1]; }

  void push_back(int value) {
    if (size_ == Capacity) throw std::length_error("too many values for a tile list");
    values_[size_++] = value;
  }
  // Two values at the front in one move, for a tile laid on the top end.
  void push_front(int first, int second) {
    if (size_ + 2 > Capacity) throw std::length_error("too many values for a tile list");
    std::copy_backward(begin(), end(), end() + 2);
    values_[0] = first, values_[1] = second;
    size_ += 2;
  }
  iterator erase(const_iterator at) {
    iterator place = begin() + (at - begin());
    std::copy(place + 1, end(), place);
    --size_;
    return place;
  }
  void clear() { size_ = 0; }

  friend bool operator==(const TileList& a, const TileList& b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }

 private:
  // Copied whole: a fixed-size copy of a few hundred bytes beats copying a counted part.
  int values_[Capacity]{};
  std::size_t size_ = 0;
};

}  // namespace common
