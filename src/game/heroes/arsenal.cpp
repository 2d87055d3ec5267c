#include "game/heroes/arsenal.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

#include "art/registry.hpp"
#include "engine/field_lookup.hpp"
#include "game/heroes/hero.hpp"
#include "game/heroes/slot_table.hpp"
#include "game/reactor/bar.hpp"
#include "game/weapons/rocket_punch.hpp"

namespace game::heroes {
namespace {

constexpr double kFiringAnim = 0.35;  // picture frames per game frame
constexpr int kBasicSlot = 0;
constexpr int kStances = 3;

bool valid_slot(int slot) { return slot >= 0 && slot < kWeaponSlotCount; }
// Tables are never read with an empty entry's -1: the basic weapon's row stands in.
int table_slot(int slot) { return valid_slot(slot) ? slot : kBasicSlot; }

std::size_t hero_index(const hero_arms& a) {
  return static_cast<std::size_t>(std::ranges::find(kArms, &a) - kArms.begin());
}

// Every firing picture, looked up once: [hero][slot][stance].
using stance_pictures = std::array<eng::sprite_id, kStances>;
using hero_pictures = std::array<stance_pictures, kWeaponSlotCount>;
const std::array<hero_pictures, kHeroCount>& firing_pictures_of() {
  static const auto all = [] {
    std::array<hero_pictures, kHeroCount> p{};
    for (std::size_t h = 0; h < kArms.size(); ++h)
      for (std::size_t s = 0; s < kWeaponSlotCount; ++s) {
        const firing_pictures& f = kArms[h]->slot[s].pictures;
        p[h][s] = {art::pic(f.standing), art::pic(f.running), art::pic(f.airborne)};
      }
    return p;
  }();
  return all;
}

// A lone slot's shot (Elita's rocket punch), just made or already out, takes the hero's facing
// on every attempt with that slot, with or without the energy.
void face_lone(const hero& h, const slot_row& r) {
  if (r.lone) weapons::face_rockets(h.w(), h.facing());
}

// While a lone slot's shot is out the hero keeps the weapon in hand.
bool lone_shot_out(const hero& h) {
  for (std::size_t i = 0; i < kWeaponSlotCount; ++i)
    if (h.arms().slot[i].lone && h.current_weapon[i] >= 0 && h.w().exists(eng::type_kind(h.current_weapon[i])))
      return true;
  return false;
}

}  // namespace

void arsenal::weapon_mode(hero& h) {
  const int slot = h.gs().weapon;
  if (valid_slot(slot)) h.single_beam = h.arms().single.has(slot) ? 1 : 0;
}

// Grounded is still the previous frame's: the hero's step asks before its ground test.
bool arsenal::stops_hero(const hero& h) const {
  const GameState& k = h.gs();
  if (h.grounded == 0) return false;
  const hero_arms& a = h.arms();
  return (k.KEY_ATK != 0 && a.stop_held.has(k.weapon)) || (h.after_shoot > 0 && a.stop_post_shot.has(k.weapon));
}

// An entry after an empty one is never reached: the switch returns to the first entry there.
void arsenal::weapon_switch(hero& h) {
  GameState& k = h.gs();
  if (k.KEY_SWT == 0 || lone_shot_out(h)) return;
  constexpr int last = kLoadoutSize - 1;
  if (h.wep < last) {
    ++h.wep;
    if (k.global_available_weapons[static_cast<std::size_t>(h.wep)] == kEmptyLoadoutEntry) h.wep = 0;
  } else {
    h.wep = 0;
  }
  k.weapon = k.global_available_weapons[static_cast<std::size_t>(h.wep)];
}

// A running post-shot pose keeps this branch and its pose alive; the interval that starts is
// the one of the slot actually used, the basic weapon's after a fallback.
void arsenal::ground_firing(hero& h) {
  const GameState& k = h.gs();
  if (!((k.KEY_ATK != 0 || h.after_shoot > 0) && k.KEY_DOWN == 0)) return;
  const bool still = h.hsp == 0;
  const stance s = still ? stance::standing : stance::running;
  if (h.single_beam == 0 || h.after_shoot > 0)
    show_firing(h, s);
  else
    h.show(still ? pose::stand : pose::run);
  if (h.nospark == 0) attempt(h, s);
  h.image_speed = kFiringAnim;
  if (h.nospark == 0) h.nospark = h.arms().slot[static_cast<std::size_t>(table_slot(k.weapon))].ground_interval;
}

// In the air neither ducking nor the post-shot pose starts an attempt.
bool arsenal::airborne_firing(hero& h) {
  const GameState& k = h.gs();
  if (k.KEY_ATK != 0 && h.nospark == 0) {
    attempt(h, stance::airborne);
    h.nospark = h.arms().slot[static_cast<std::size_t>(table_slot(k.weapon))].air_interval;
  }
  if (!((k.KEY_ATK != 0 && h.single_beam == 0) || h.after_shoot > 0)) return false;
  show_firing(h, stance::airborne);
  h.image_speed = kFiringAnim;
  return true;
}

// Only `weapon` falls back; the loadout entry `wep` stays, so the next switch moves on from it.
void arsenal::attempt(hero& h, stance s) {
  GameState& k = h.gs();
  const int slot = k.weapon;
  if (!valid_slot(slot)) {
    k.weapon = kBasicSlot;
    return;
  }
  const slot_row& r = h.arms().slot[static_cast<std::size_t>(slot)];
  if (!r.free) {
    const energy_cost c = s == stance::airborne && r.own_air_cost ? r.air_cost : r.cost;
    bar* b = h.w().first_of<bar>();
    if (b == nullptr || b->energy_weapon < c.need) {
      k.weapon = kBasicSlot;
      face_lone(h, r);
      return;
    }
    const int type = h.current_weapon[static_cast<std::size_t>(slot)];
    if (r.lone && type >= 0 && h.w().exists(eng::type_kind(type))) {  // one out at a time, unpaid
      face_lone(h, r);
      return;
    }
    b->energy_weapon -= c.spend;  // the bar keeps it from staying below 0
  }
  create_shots(h, slot, r, s);
  face_lone(h, r);
  if (r.post_shot > 0 && (!r.post_shot_standing || s == stance::standing)) h.after_shoot = r.post_shot;
}

void arsenal::create_shots(hero& h, int slot, const slot_row& r, stance s) {
  if (slot == kBasicSlot && h.arms().two_way_basic) {
    two_way(h, s);
    return;
  }
  const int type = h.current_weapon[static_cast<std::size_t>(slot)];
  if (type < 0) return;  // a shot whose type is not registered
  auto fire = [&](const fire_points& at) {
    const fire_point p = s == stance::standing ? at.standing : s == stance::running ? at.running : at.airborne;
    h.w().create(type, h.x + p.dx * h.facing(), h.y + p.dy);
  };
  fire(r.at);
  if (r.twin) fire(r.second);
}

// The hero's values win over the shots' own: each flies its own way whatever the facing.
void arsenal::two_way(hero& h, stance s) {
  const int shot = h.current_weapon[kBasicSlot];
  const int flash = h.w().types().find("flash_oni");
  const two_way_points& p =
      s == stance::standing ? kShuriken.standing : s == stance::running ? kShuriken.running : kShuriken.airborne;
  const double y = h.y + kShuriken.dy;
  auto one_way = [&](double dx, double flash_dx, int way) {
    if (shot >= 0) eng::set_number_field(*h.w().create(shot, h.x + dx, y), "vel", kShuriken.vel * way);
    if (flash >= 0) h.w().create(flash, h.x + flash_dx, y)->image_xscale = way;
  };
  one_way(p.right, p.flash_right, +1);
  one_way(p.left, p.flash_left, -1);
}

void arsenal::show_firing(hero& h, stance s) {
  const int slot = table_slot(h.gs().weapon);
  const auto& pics = firing_pictures_of()[hero_index(h.arms())][static_cast<std::size_t>(slot)];
  h.show(pics[static_cast<std::size_t>(s)]);
}

}  // namespace game::heroes
