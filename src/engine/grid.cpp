#include "engine/grid.hpp"

#include <algorithm>
#include <cmath>

#include "engine/instance.hpp"

namespace eng {

void box_grid::rebuild(const std::vector<instance*>& members) {
  dirty_ = false;
  items_.clear();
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
  ox_ = std::floor(l);
  oy_ = std::floor(t);
  cols_ = std::max(1, static_cast<int>(std::ceil((r - ox_) / kCell)) + 1);
  rows_ = std::max(1, static_cast<int>(std::ceil((b - oy_) / kCell)) + 1);
  start_.assign(static_cast<std::size_t>(cols_ * rows_ + 1), 0);
  auto cells = [&](const box& bb, auto&& f) {
    for (int rr = cell_y(bb.t); rr <= cell_y(bb.b); ++rr)
      for (int cc = cell_x(bb.l); cc <= cell_x(bb.r); ++cc) f(rr * cols_ + cc);
  };
  for (const box& bb : scratch_) cells(bb, [&](int c) { ++start_[static_cast<std::size_t>(c) + 1]; });
  for (std::size_t i = 1; i < start_.size(); ++i) start_[i] += start_[i - 1];
  items_.assign(static_cast<std::size_t>(start_.back()), entry{});
  std::vector<int> fill(start_.begin(), start_.end() - 1);
  for (std::size_t k = 0; k < kept.size(); ++k)
    cells(scratch_[k], [&](int c) {
      items_[static_cast<std::size_t>(fill[static_cast<std::size_t>(c)]++)] = {kept[k], scratch_[k]};
    });
}

}  // namespace eng
