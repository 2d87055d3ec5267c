#include "game/enemies/titan.hpp"

#include <algorithm>
#include <cmath>

#include "art/registry.hpp"
#include "game/core/depths.hpp"
#include "game/core/sfx.hpp"
#include "game/enemies/gunner_move.hpp"
#include "game/heroes/hero.hpp"
#include "game/reactor/engine.hpp"

namespace game::enemies {
namespace {
constexpr int kBeam = 40;          // frames of a sweep
constexpr int kRearm = 50;         // frames from one trigger to the next possible one
constexpr double kBand = 40;       // px up or down within which a target ahead triggers it
constexpr double kBoxHeight = 2;   // the hitbox is twice the outline's height
constexpr int kLaserPriority = 8;
constexpr double kWalkAnim = 0.25;

// The beam: a cone from its head to a foot that runs forward 4 px a frame.
constexpr double kFootRun = 4, kFootFar = 160;
constexpr double kHeadDx = 4, kHeadDy = -25, kFootDy = 38;
struct cone {
  double near, far;  // the foot's edges, px ahead of the foot point
  eng::rgb colour;
};
constexpr cone kGlow{.near = -11, .far = 9, .colour = {0, 128, 0}};
constexpr cone kCore{.near = 5, .far = 11, .colour = {255, 255, 0}};
constexpr double kConeAlpha = 0.5;
constexpr double kBlastDx = 3, kBlastDy = 39;
}  // namespace

void titan::on_create() {
  sprite_index = art::pic("sp_titan_walk");
  mask_index = art::pic("sp_titan_stand");
  image_speed = kWalkAnim;
  depth = kEnemyDepth;
  enemy::on_create();
}

eng::sprite_id titan::outline() const {
  static const eng::sprite_id box = art::pic("damage_titan");
  return box;
}

// The beam counter runs down even while no hero is there.
void titan::on_step() {
  if (timer1 > 0) --timer1;
  enemy::on_step();
}

void titan::enter(stato_t s) {
  stato = static_cast<int>(s);
  static const eng::sprite_id walk = art::pic("sp_titan_walk");
  sprite_index = walk;
  if (s == stato_t::fire) {
    timer2 = kRearm;
    static const eng::sound_id laser = art::snd("snd_laser_t");
    play_sfx(w(), laser, kLaserPriority);
  }
}

void titan::head_for_hero() {
  const heroes::hero* h = the_hero(w());
  if (h) enter(h->x > x ? stato_t::walk_right : stato_t::walk_left);
}

void titan::behave() {
  switch (static_cast<stato_t>(stato)) {
    case stato_t::decide:
      if (w().random().irandom(0, 1) == 1)
        head_for_hero();
      else
        enter(static_cast<stato_t>(w().random().irandom(2, 3)));
      break;
    case stato_t::fire:
      timer1 = kBeam;
      head_for_hero();
      break;
    case stato_t::walk_left:
      LEFT = 1;
      RIGHT = 0;
      break;
    case stato_t::walk_right:
      LEFT = 0;
      RIGHT = 1;
      break;
  }
  switch (heavy_move(*this, {LEFT, RIGHT})) {
    case heavy_turn::to_left: enter(stato_t::walk_left); break;
    case heavy_turn::to_right: enter(stato_t::walk_right); break;
    case heavy_turn::none: break;
  }
  trigger();
  if (!grounded) {
    static const eng::sprite_id stand = art::pic("sp_titan_stand");
    sprite_index = stand;
  }
}

void titan::trigger() {
  if (timer2 > 0) {
    --timer2;
    return;
  }
  const eng::instance* t = choose_target(*this);
  if (!t || !grounded || !eng::fle(linear_distance(t->y, y), kBand)) return;
  const bool ahead = facing() > 0 ? t->x > x : t->x < x;
  if (ahead) enter(stato_t::fire);
}

// A hit turns it to the hero, but never during a sweep.
void titan::on_collision(eng::instance& other, eng::kind as) {
  if (as != eng::of<engine>() && timer1 <= 0) head_for_hero();
  enemy::on_collision(other, as);
}

void titan::shape_hitbox(eng::instance& box) const {
  box.image_yscale = kBoxHeight;
  if (timer1 <= 0) {
    box.image_xscale = facing();
    return;
  }
  const auto* wd = std::ranges::find(kBeamWidths, timer1, &beam_width::timer1);
  if (wd != kBeamWidths.end()) box.image_xscale = wd->factor * facing();
}

void titan::on_draw() {
  draw_self();
  if (timer1 > 0) draw_beam();
}

// The runtime fills rectangles, not triangles: each cone is laid down one pixel row at a time.
void titan::draw_beam() {
  const double f = facing();
  const double s = (kFootFar - kFootRun * timer1) * f;
  const double ax = x + kHeadDx * f, ay = y + kHeadDy, by = y + kFootDy;
  for (const cone& c : {kGlow, kCore}) {
    const double l0 = x + c.near * f + s, r0 = x + c.far * f + s;
    for (double row = std::floor(ay); row < by; row += 1) {
      const double t = (row + 0.5 - ay) / (by - ay);
      if (t < 0) continue;
      const double a = ax + (l0 - ax) * t, b = ax + (r0 - ax) * t;
      w().draw_rect(std::min(a, b), row, std::max(a, b), row + 1, c.colour, kConeAlpha);
    }
  }
  static const eng::sprite_id blast = art::pic("sp_titan_blast");
  w().draw_sprite(blast, timer1, x + kBlastDx * f + s, y + kBlastDy);
}

void titan::own_fields(eng::field_visitor& v) {
  v.field("stato", stato);
  v.field("timer1", timer1);
  v.field("timer2", timer2);
  v.field("LEFT", LEFT);
  v.field("RIGHT", RIGHT);
}

}  // namespace game::enemies
