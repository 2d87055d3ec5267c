#include "game/heroes/generator_hero.hpp"

#include <array>

#include "game/heroes/hero_elita.hpp"
#include "game/heroes/hero_neva.hpp"
#include "game/heroes/hero_nick.hpp"
#include "game/heroes/hero_oni.hpp"
#include "game/heroes/hero_zeta.hpp"

namespace game::heroes {
namespace {

// By hero index (tipo2).
constexpr std::array<const int*, kHeroCount> kHeroTypes{
    &eng::type_tag<Hero_elita>::id, &eng::type_tag<Hero_zeta>::id, &eng::type_tag<Hero_Neva>::id,
    &eng::type_tag<Hero_Oni>::id,   &eng::type_tag<Hero_Nick>::id,
};

}  // namespace

void generator_hero::on_create() {
  GameState& s = gs();
  // An index outside the five heroes can only come from a damaged state; Elita stands in.
  const int tipo = s.tipo2 >= 0 && s.tipo2 < kHeroCount ? s.tipo2 : 0;
  auto* h = static_cast<hero*>(w().create(*kHeroTypes[static_cast<std::size_t>(tipo)], x, y));
  s.Hero = h->self();
  w().view().x = s.startVX;
  w().view().y = s.startVY;
  h->set_facing(s.direzione);
  destroy();
}

}  // namespace game::heroes
