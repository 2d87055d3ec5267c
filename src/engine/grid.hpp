#pragma once
// A uniform grid over the boxes of objects that never move (the level's blocks), rebuilt only
// when one of them is created, destroyed, activated or deactivated.
#include <vector>

#include "engine/box.hpp"

namespace eng {

class instance;

class box_grid {
 public:
  static constexpr double kCell = 64;
  // Half the side of the largest area the cells cover, around the room's origin: 1024 × 1024
  // cells at most, far beyond any room.
  static constexpr double kReach = 512 * kCell;
  static constexpr int kWideCells = 256;

  void mark_dirty() { dirty_ = true; }
  bool dirty() const { return dirty_; }
  void rebuild(const std::vector<instance*>& members);

  // A member and its box as of the last rebuild. Members never move, so it stays true; a grid
  // type whose instances moved would be met where they were.
  struct entry {
    instance* who;
    box bb;
  };

  // Calls f(instance*, const box&) for every member whose cell range meets b, until f returns
  // true (a member may come more than once, and a wide one comes for any b).
  template <class F>
  bool any_in(const box& b, F&& f) const {
    if (cols_ == 0) return false;
    for (const entry& e : wide_)
      if (f(e.who, e.bb)) return true;
    const int c0 = cell_x(b.l), c1 = cell_x(b.r), r0 = cell_y(b.t), r1 = cell_y(b.b);
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) {
        const int cell = r * cols_ + c;
        for (int i = start_[cell]; i < start_[cell + 1]; ++i)
          if (f(items_[i].who, items_[i].bb)) return true;
      }
    return false;
  }

 private:
  // Inline: the overlap queries call these several times each.
  int cell_x(double px) const { return cell_of(px - ox_, cols_); }
  int cell_y(double py) const { return cell_of(py - oy_, rows_); }
  // Clamped first, so truncation is the floor (and no libm call).
  static int cell_of(double d, int n) {
    const double c = d * (1 / kCell);
    return c < 0 ? 0 : c >= n ? n - 1 : static_cast<int>(c);
  }
  bool dirty_ = true;
  double ox_ = 0, oy_ = 0;
  int cols_ = 0, rows_ = 0;
  std::vector<int> start_;
  std::vector<entry> items_;
  std::vector<entry> wide_;  // members too big to copy into each of their cells
  std::vector<box> scratch_;
};

}  // namespace eng
