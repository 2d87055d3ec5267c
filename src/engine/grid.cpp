#include "engine/grid.hpp"

#include <algorithm>
#include <cmath>

#include "engine/instance.hpp"

namespace eng {

void box_grid::rebuild(const std::vector<instance*>& members) {
  dirty_ = false;
  items_.clear();
  wide_.clear();
  scratch_.clear();
  std::vector<instance*> kept;  // rebuilds are rare (level entry), so this allocation is fine
  double l = 0, t = 0, r = 0, b = 0;
  for (instance* p : members) {
    if (!p->alive() || !p->active() || !p->has_box()) continue;
    const box bb = p->bbox();
    if (kept.empty()) l = bb.l, t = bb.t, r = bb.r, b = bb.b;
    l = std::min(l, bb.l), t = std::min(t, bb.t), r = std::max(r, bb.r), b = std::max(b, bb.b);
    kept.push_back(p);
    scratch_.push_back(bb);
  }
  if (kept.empty()) {
    cols_ = rows_ = 0;
    return;
  }
  // The cells cover the members' extent within kReach of the origin: a box beyond it (a block
  // far outside the room) is kept in the edge cells, where the exact overlap test still meets it,
  // instead of stretching the grid over millions of empty cells.
  const auto span = [](double lo, double hi, double& origin) {
    origin = std::floor(std::clamp(lo, -kReach, kReach));
    const double far = std::clamp(hi, origin, kReach);
    return std::max(1, static_cast<int>(std::ceil((far - origin) / kCell)) + 1);
  };
  cols_ = span(l, r, ox_);
  rows_ = span(t, b, oy_);
  start_.assign(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_) + 1, 0);
  // A box over more than kWideCells cells is met by every query instead: copied into each of its
  // cells, a few huge boxes would fill memory.
  const auto wide = [&](const box& bb) {
    return (cell_x(bb.r) - cell_x(bb.l) + 1) * (cell_y(bb.b) - cell_y(bb.t) + 1) > kWideCells;
  };
  auto cells = [&](const box& bb, auto&& f) {
    for (int rr = cell_y(bb.t); rr <= cell_y(bb.b); ++rr)
      for (int cc = cell_x(bb.l); cc <= cell_x(bb.r); ++cc) f(rr * cols_ + cc);
  };
  for (const box& bb : scratch_)
    if (!wide(bb)) cells(bb, [&](int c) { ++start_[static_cast<std::size_t>(c) + 1]; });
  for (std::size_t i = 1; i < start_.size(); ++i) start_[i] += start_[i - 1];
  items_.assign(static_cast<std::size_t>(start_.back()), entry{});
  std::vector<int> fill(start_.begin(), start_.end() - 1);
  for (std::size_t k = 0; k < kept.size(); ++k) {
    if (wide(scratch_[k])) {
      wide_.push_back({kept[k], scratch_[k]});
      continue;
    }
    cells(scratch_[k], [&](int c) {
      items_[static_cast<std::size_t>(fill[static_cast<std::size_t>(c)]++)] = {kept[k], scratch_[k]};
    });
  }
}

}  // namespace eng
