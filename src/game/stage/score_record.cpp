/*
 * Ranks the current score in its area's descending list and moves the hero list in step, so both
 * arrays keep matching places.
 */
#include "game/stage/score_record.hpp"

#include <cstddef>

#include "engine/real.hpp"
#include "game/core/game_world.hpp"
#include "game/core/phone.hpp"

namespace game {
namespace {

void post_best(eng::world& w, std::size_t area, double score) {
  eng::leaderboard_service* board = phone_leaderboard(w);
  if (!board || !board->available()) return;
  const settings& cfg = G(w).cfg;
  board->post_score(w.svc().kind == eng::platform_kind::ios ? cfg.board_ios.at(area) : cfg.board_android.at(area),
                    score);
}

}  // namespace

int record_score(eng::world& w, int area) {
  GameState& gs = G(w).gs;
  const auto a = static_cast<std::size_t>(area);
  auto& best = gs.best_score.at(a);
  auto& hero = gs.score_char.at(a);
  std::size_t p = 0;
  while (p < best.size() && !eng::fle(best[p], gs.score)) ++p;
  if (p == best.size()) return -1;
  // Works from the last place up, so each entry is copied before it is overwritten: with p = 2,
  // place 3 moves to 4, then 2 to 3.
  for (std::size_t j = best.size() - 1; j > p; --j) {
    best[j] = best[j - 1];
    hero[j] = hero[j - 1];
  }
  if (p == 0) post_best(w, a, gs.score);
  best[p] = gs.score;
  hero[p] = gs.tipo2;
  gs.score = 0;
  return static_cast<int>(p);
}

}  // namespace game
