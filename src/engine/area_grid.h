#pragma once
// The collision phase's index of areas by square of the room (see World::runCollisions).

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/instance.h"

namespace engine {

// Which areas lie in which square of the room, so that an instance is tested only against the areas
// that share a square with it. Areas beyond the room count in its edge squares.
class AreaGrid {
 public:
  void fill(const std::vector<std::optional<Box>>& areas, double width, double height) {
    columns_ = std::max(1L, long(std::ceil(width / kCell)));
    rows_ = std::max(1L, long(std::ceil(height / kCell)));
    // Areas that cover much of the room are kept apart and tried against every instance.
    large_.clear();
    spans_.resize(areas.size());
    starts_.assign(std::size_t(columns_ * rows_ + 1), 0);
    for (std::size_t k = 0; k < areas.size(); ++k) {
      Span& span = spans_[k];
      span = areas[k] ? spanOf(*areas[k]) : Span{};
      if (!areas[k]) continue;
      if (span.cells() > kMostCells) {
        large_.push_back(k);
        span = Span{};
      }
      span.visit(columns_, [&](long cell) { ++starts_[std::size_t(cell + 1)]; });
    }
    for (std::size_t c = 1; c < starts_.size(); ++c) starts_[c] += starts_[c - 1];
    entries_.resize(starts_.back());
    next_.assign(starts_.begin(), starts_.end() - 1);
    for (std::size_t k = 0; k < areas.size(); ++k)
      spans_[k].visit(columns_, [&](long cell) { entries_[next_[std::size_t(cell)]++] = k; });
    seen_.assign(areas.size(), 0);
    known_.resize(areas.size());
    ++fills_;
  }

  // The areas other than `self` overlapping `box`, in creation order. `areas` are those the grid was
  // last filled from. The answer for each area is kept until the grid is next filled, as tiles at rest
  // touch the same neighbours frame after frame; it stands until the next call for the same area.
  const std::vector<std::size_t>& touching(std::size_t self, const Box& box,
                                           const std::vector<std::optional<Box>>& areas) {
    Known& known = known_[self];
    if (known.fill != fills_ || known.box != box) {
      find(self, box, areas, known.found);
      known.fill = fills_;
      known.box = box;
    }
    return known.found;
  }

 private:
  void find(std::size_t self, const Box& box, const std::vector<std::optional<Box>>& areas,
            std::vector<std::size_t>& out) {
    out.clear();
    ++stamp_;
    auto consider = [&](std::size_t k) {
      if (k == self || seen_[k] == stamp_) return;
      seen_[k] = stamp_;
      if (box.overlaps(*areas[k])) out.push_back(k);
    };
    for (const std::size_t k : large_) consider(k);
    spanOf(box).visit(columns_, [&](long cell) {
      for (std::size_t e = starts_[std::size_t(cell)]; e < starts_[std::size_t(cell + 1)]; ++e) consider(entries_[e]);
    });
    std::sort(out.begin(), out.end());
  }

  static constexpr double kCell = 64;
  static constexpr long kMostCells = 16;
  // The squares a box covers; empty by default.
  struct Span {
    long x0 = 0, x1 = -1, y0 = 0, y1 = -1;
    long cells() const { return (x1 - x0 + 1) * (y1 - y0 + 1); }
    template <class F>
    void visit(long columns, F&& f) const {
      for (long cy = y0; cy <= y1; ++cy)
        for (long cx = x0; cx <= x1; ++cx) f(cy * columns + cx);
    }
  };
  // Clamped before the conversion, so that far-off and negative places land in the edge squares.
  long column(double x) const { return long(std::clamp(x / kCell, 0.0, double(columns_ - 1))); }
  long row(double y) const { return long(std::clamp(y / kCell, 0.0, double(rows_ - 1))); }
  Span spanOf(const Box& b) const { return {column(b.left), column(b.right), row(b.top), row(b.bottom)}; }
  long columns_ = 1, rows_ = 1;
  std::vector<std::size_t> starts_, entries_, large_, next_;
  std::vector<Span> spans_;
  std::vector<unsigned> seen_;
  unsigned stamp_ = 0;
  struct Known {
    std::uint64_t fill = 0;  // the filling it was found in; 0 for none
    Box box;
    std::vector<std::size_t> found;
  };
  std::vector<Known> known_;
  std::uint64_t fills_ = 0;
};


}  // namespace engine
