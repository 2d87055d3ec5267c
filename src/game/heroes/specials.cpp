/*
 * Runs a hero's special from its row in kSpecials. trigger finds the row by type name, keeps its
 * index in who_ and loads rl_timing; from then on frame passes each game frame to that hero's
 * method. There show sets the picture and invincibility, then count_down lowers rl_timing. The
 * order matters: sparks, stars, beam and bombs compare rl_timing before it drops, Elita's ground
 * fire after.
 */
#include "game/heroes/specials.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "art/registry.hpp"
#include "game/controls/special_button.hpp"
#include "game/core/sfx.hpp"
#include "game/heroes/after_image.hpp"
#include "game/heroes/block.hpp"
#include "game/heroes/hero.hpp"
#include "game/heroes/hero_elita.hpp"
#include "game/heroes/sign.hpp"
#include "game/weapons/special_beam.hpp"
#include "game/weapons/special_megabomb.hpp"
#include "game/weapons/special_spark.hpp"
#include "game/weapons/special_star.hpp"

namespace game::heroes {
namespace {

// The values index kSpecials, so their order must follow its rows.
enum class who : std::size_t { elita, zeta, neva, oni, nick };
static_assert(kSpecials[static_cast<std::size_t>(who::oni)].hero == "Hero_Oni");
static_assert(kSpecials[static_cast<std::size_t>(who::nick)].hero == "Hero_Nick");

// Elita's flames round the ball, and the fire she leaves on the ground every fifth frame.
constexpr int kFireSpread = 16, kFire2Spread = 18;
constexpr double kFlameTailBelow = 20;
constexpr int kFlameTailEvery = 5;

constexpr int kSparksAt = 14;  // Zeta's seventh frame
constexpr std::array<double, 4> kSparkSpeeds{21, -21, 18, -18};

// Oni backs away from the way he faces unless a wall is right behind him.
constexpr double kDashLook = 8, kDashStep = 7, kStarAhead = 15;
constexpr int kStarSoundPriority = 7;
struct star_throw {
  int at;                 // rl_timing
  double vel, y_spread;   // vel times the facing
};
// From a start of 20, three stars leave on the third frame and two on the eleventh, when the brake
// picture also begins.
constexpr std::array kStars{
    star_throw{.at = 18, .vel = 15, .y_spread = 10}, star_throw{.at = 18, .vel = 18, .y_spread = 0},
    star_throw{.at = 18, .vel = 15, .y_spread = -10}, star_throw{.at = 10, .vel = 14, .y_spread = 8},
    star_throw{.at = 10, .vel = 14, .y_spread = -8},
};

// Neva and Nick: a hop of 6 px from the ground, else a slow sink; their shots ahead and above.
constexpr double kHoverHop = -6, kHoverSink = 0.2;
constexpr int kBeamAt = 39;
constexpr double kBeamAhead = 27, kShotAbove = 8;
constexpr std::array<int, 4> kBombsAt{39, 29, 19, 9};
constexpr double kBombAhead = 24, kBombSpeed = 5;

// Creates nothing and gives nullptr when no type has this name.
eng::instance* create_named(hero& h, std::string_view type, double x, double y) {
  const int t = h.w().types().find(type);
  return t >= 0 ? h.w().create(t, x, y) : nullptr;
}

}  // namespace

void specials::trigger(hero& h) {
  const GameState& s = h.gs();
  const special_button* button = h.w().first_of<special_button>();
  if (!s.KEY_SPECIAL || !button || !(button->frame == kFullCharge)) return;
  const auto found = std::ranges::find(kSpecials, h.type_name(), &special_row::hero);
  // An unlisted type falls back to row 0 and so runs Elita's roll.
  who_ = found == kSpecials.end() ? 0 : static_cast<std::size_t>(found - kSpecials.begin());
  const special_row& r = row();
  h.rolling = 1;
  h.rl_timing = r.timing;
  h.image_alpha = 1;
  if (r.start_hsp != 0) h.hsp = r.start_hsp * h.facing();
  if (r.sets_vsp) h.vsp = r.start_vsp;
  // The cast decides here, not who_, which is 0 for unlisted types as well. count_down undoes this
  // activation when the special ends.
  if (auto* e = dynamic_cast<Hero_elita*>(&h))
    if (eng::instance* slash = h.w().get(e->slash)) h.w().activate(*slash);
}

void specials::frame(hero& h) {
  switch (static_cast<who>(who_)) {
    case who::elita: elita(h); break;
    case who::zeta: zeta(h); break;
    case who::oni: oni(h); break;
    case who::neva:
    case who::nick: hover(h); break;
  }
}

// The row's picture for this moment; a call picture plays once and holds its last frame.
void specials::show(hero& h) const {
  const special_row& r = row();
  const bool first = r.second.empty() || h.rl_timing > r.second_after;
  const eng::sprite_id pic = art::pic(first ? r.picture : r.second);
  // Rewound only on a change; doing it every frame would hold the animation at its start.
  if (h.sprite_index != pic) {
    h.sprite_index = pic;
    h.image_index = 0;
  }
  h.invincible = r.invincible;
  if (first && r.first_anim > 0) {
    const double last = h.image_number() - 1;
    // The step shrinks to what is left: with 5 images, index 3.75 gives 0.25, and 4 or more gives
    // 0.
    h.image_speed = std::clamp(last - h.image_index, 0.0, r.first_anim);
  } else {
    h.image_speed = r.anim;
  }
}

// Started at 20, it returns true for twenty frames, 20 down to 1; the twenty-first finds 0 and
// ends the special. The callers ignore the result and finish their remaining steps on that frame
// too.
bool specials::count_down(hero& h) const {
  if (h.rl_timing > 0) {
    --h.rl_timing;
    return true;
  }
  h.rolling = 0;
  h.image_alpha = 1;
  if (auto* e = dynamic_cast<Hero_elita*>(&h))
    if (eng::instance* slash = h.w().get(e->slash)) h.w().deactivate(*slash);
  return false;
}

void specials::elita(hero& h) const {
  eng::rng& rnd = h.w().random();
  show(h);  // 1
  {
    const double fx = static_cast<double>(rnd.irandom(-kFireSpread, kFireSpread));
    const double fy = static_cast<double>(rnd.irandom(-kFireSpread, kFireSpread));
    create_named(h, "part_fire", h.x + fx, h.y + fy);
    const double gx = static_cast<double>(rnd.irandom(-kFire2Spread, kFire2Spread));
    const double gy = static_cast<double>(rnd.irandom(-kFire2Spread, kFire2Spread));
    create_named(h, "part_fire2", h.x + gx, h.y + gy);
  }
  count_down(h);  // 2
  // Counting from 74, the first multiple of five seen here is 70, on the fourth frame.
  if (h.grounded == 1 && h.rl_timing % kFlameTailEvery == 0)  // 3
    create_named(h, "flame_tail", h.x, h.y + kFlameTailBelow);
  const eng::kind block = eng::of<Block>();  // 4: the wall bounce
  // With hsp 6 and facing 1 this looks 8 px ahead. The loop then closes the gap pixel by pixel, at
  // most 8 steps, before hsp turns round; step 7 already moves her by the reversed speed.
  if (h.place_meeting(h.x + h.hsp + 2 * h.facing(), h.y, block)) {
    const double s = sign(h.hsp);
    for (int n = static_cast<int>(std::abs(h.hsp)) + 2; s != 0 && n > 0 && !h.place_meeting(h.x + s, h.y, block); --n)
      h.x += s;
    h.hsp = -h.hsp;
    h.set_facing(-h.facing());
  }
  h.vsp += h.grav;      // 5
  h.ground_test();      // 6
  h.ceiling();
  h.landing();
  h.one_way_landing(/*heed_ddown=*/false);
  h.x += h.hsp;         // 7
  h.y += h.vsp;
}

// She hangs where she is: no move, no gravity.
void specials::zeta(hero& h) const {
  show(h);
  if (h.rl_timing == kSparksAt)
    for (double v : kSparkSpeeds) h.create<weapons::mega_spark>(h.x, h.y)->vel = v;
  count_down(h);
  h.hsp = 0;
  h.vsp = 0;
}

void specials::oni(hero& h) const {
  const int f = h.facing();
  show(h);  // 1: the dash picture while rl_timing is above 10, else the brake
  // Frames 20 down to 11 give ten steps of 7 px, so 70 px if no wall stops him.
  if (h.rl_timing > row().second_after && !h.place_meeting(h.x - kDashLook * f, h.y, eng::of<Block>())) {
    h.x -= kDashStep * f;
    shadow_maker(h);
  }
  for (const star_throw& t : kStars) {  // 2, 3
    if (h.rl_timing != t.at) continue;
    // Only the first row plays the sound, so the three stars thrown together make it once.
    if (&t == &kStars.front()) {
      static const eng::sound_id whoosh = art::snd("snd_special");
      play_sfx(h.w(), whoosh, kStarSoundPriority);
    }
    auto* star = h.create<weapons::big_star>(h.x + kStarAhead * f, h.y);
    star->vel = t.vel * f;
    star->y_spread = t.y_spread;
  }
  count_down(h);  // 4
  if (h.grounded == 0) {  // 5
    h.vsp += h.grav;
    h.ground_test();
    h.ceiling();
    h.landing();
    h.one_way_landing();
    h.y += h.vsp;
  }
  h.hsp = 0;  // 6
}

void specials::hover(hero& h) const {
  const int f = h.facing();
  show(h);  // 1
  if (static_cast<who>(who_) == who::neva) {  // 2
    // show switches to the shooting picture at this same 39, the ninth frame from 47.
    if (h.rl_timing == kBeamAt) {
      auto* beam = h.create<weapons::neva_beam>(h.x + kBeamAhead * f, h.y - kShotAbove);
      beam->direct = f;
      beam->ref = h.self();
    }
  } else if (std::ranges::find(kBombsAt, h.rl_timing) != kBombsAt.end()) {
    h.create<weapons::nic_megabomb>(h.x + kBombAhead * f, h.y - kShotAbove)->speed_x = kBombSpeed * f;
  }
  count_down(h);  // 3
  // vsp is cleared at the end of every frame, so the sink stays at 0.2 and never builds up. The
  // starting -8 therefore counts once at most: in the air it becomes -7.8, on the ground the hop
  // replaces it.
  if (h.grounded == 1)  // 4
    h.vsp = kHoverHop;
  else
    h.vsp += kHoverSink;
  h.ground_test();  // 5
  h.ceiling();
  h.landing();
  h.one_way_landing();
  h.y += h.vsp;
  h.hsp = 0;  // 6
  h.vsp = 0;
}

}  // namespace game::heroes
