#include "game/controls/turret_sel.hpp"

#include <array>

#include "art/registry.hpp"
#include "game/controls/pause_menu.hpp"
#include "game/core/fitting.hpp"
#include "game/core/icon_sheets.hpp"
#include "game/heroes/hero.hpp"
#include "game/weapons/shot.hpp"
#include "game/weapons/turret.hpp"

namespace game {
namespace {

constexpr double kIconP = 93, kIconQ = 20;  // percent of the design width and height
constexpr double kBelowHero = 10;           // px: the turret stands at the hero's feet

}  // namespace

void turret_sel::on_key_press(eng::key k) {
  // The icon stays on screen through a pause, but the key sleeps with the play.
  if (k != eng::key::w || paused(w())) return;
  if (w().exists(eng::of<weapons::turret_new>())) {
    if (auto* t = w().get_as<weapons::turret_new>(turret_now)) t->unmount = 1;
    return;
  }
  const heroes::hero* h = weapons::current_hero(w());
  if (!h || !h->grounded) return;
  GameState& s = gs();
  const int price = weapons::turret_kind(s.choosen_turret).price;
  if (s.money < price) return;
  turret_now = create<weapons::turret_new>(h->x, h->y + kBelowHero)->self();
  s.money -= price;
}

void turret_sel::on_draw_screen() {
  static const std::array<eng::sprite_id, kHeroCount> strips = [] {
    std::array<eng::sprite_id, kHeroCount> a{};
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = art::pic(kTurretSheets[i]);
    return a;
  }();
  const GameState& s = gs();
  const std::size_t hero = static_cast<std::size_t>(s.tipo2 >= 0 && s.tipo2 < kHeroCount ? s.tipo2 : 0);
  const gui_pos p = gui_point(s, kIconP, kIconQ);
  const double sc = gui_scale(s);
  w().draw_sprite(strips[hero], s.choosen_turret, p.x, p.y, sc, sc);
}

}  // namespace game
