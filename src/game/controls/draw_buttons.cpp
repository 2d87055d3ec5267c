#include "game/controls/draw_buttons.hpp"

#include "art/registry.hpp"
#include "game/controls/device_button.hpp"
#include "engine/field_lookup.hpp"
#include "game/controls/special_button.hpp"
#include "game/controls/stick_gen.hpp"
#include "game/core/fitting.hpp"
#include "game/core/sfx.hpp"

namespace game {
namespace {

using eng::key;

// A touch region: its left and top edges at a percentage of the design plus a shift in design
// pixels (the centred ones are shifted back by half their size), its size in design pixels.
struct region_row {
  key k;
  double p_right, q_right;  // `right` = 1
  double p_left, q_left;    // `right` = 0
  double dx, dy;
  double w, h;
  bool arrows_only;  // the joystick replaces these
};

constexpr region_row kRegions[] = {
    {key::right, 17, 54, 77, 54, 0, 0, 60, 125, true},
    {key::left, 1, 54, 61, 54, 0, 0, 60, 125, true},
    {key::down, 8, 84, 68, 84, 0, 0, 72, 62, true},
    {key::x, 92, 90, 20, 90, -32, -32, 64, 64, false},
    {key::z, 80, 90, 8, 90, -32, -32, 64, 64, false},
    {key::c, 94, 72, 6, 72, -32, -32, 64, 64, false},
    // Next weapon, turret and pause sit by their HUD icons in both hand layouts.
    {key::q, 93, 6, 93, 6, -34, -18, 68, 36, false},
    {key::w, 93, 20, 93, 20, -34, -18, 68, 36, false},
    {key::e, 4, 12, 4, 12, -32, -22, 64, 44, false},
};
static_assert(std::size(kRegions) == Draw_buttons::kMaxRegions);

constexpr int kGunChangePriority = 7;

// The hero fires once per press with single-shot weapons, so attack is then a one-frame press.
bool hero_single_shot(eng::instance& hero) { return eng::number_field(hero, "single_beam").value_or(0) != 0; }

}  // namespace

bool Draw_buttons::buttons_layout() const { return gs().global_buttons != 0; }

void Draw_buttons::on_create() {
  create_controls();
  place_regions();
}

void Draw_buttons::create_controls() {
  if (buttons_layout()) {
    create<Device_DOWN>(x, y);
    create<Device_LEFT>(x, y);
    create<Device_RIGHT>(x, y);
  }
  create<Device_B>(x, y);
  create<Device_A>(x, y);
  create<special_button>(x, y);
  if (!buttons_layout()) create<stick_gen>(x, y);
}

void Draw_buttons::place_regions() {
  remove_regions();
  const GameState& s = gs();
  const double sc = gui_scale(s);
  for (const region_row& r : kRegions) {
    if (r.arrows_only && !buttons_layout()) continue;
    const gui_pos at = s.right ? gui_point(s, r.p_right, r.q_right, r.dx, r.dy)
                               : gui_point(s, r.p_left, r.q_left, r.dx, r.dy);
    regions_[static_cast<std::size_t>(region_count_++)] =
        w().input().add_region(r.k, static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(r.w * sc),
                               static_cast<float>(r.h * sc));
  }
}

void Draw_buttons::on_destroy() { remove_regions(); }

void Draw_buttons::remove_regions() {
  for (int i = 0; i < region_count_; ++i) w().input().remove_region(regions_[static_cast<std::size_t>(i)]);
  region_count_ = 0;
}

void replace_touch_regions(eng::world& w) {
  // Paused samplers too: their regions stay registered while the stage is frozen.
  w.each_alive([](eng::instance& i) {
    if (i.type() == eng::type_tag<Draw_buttons>::id) static_cast<Draw_buttons&>(i).place_regions();
  });
}

void Draw_buttons::on_step() {
  const eng::input_state& in = w().input();
  GameState& s = gs();
  const bool arrows = buttons_layout();

  s.KEY_DDOWN = 0;
  s.KEY_JUMP = 0;
  s.KEY_SWT = in.pressed(key::q);
  if (arrows) s.KEY_DOWN = in.held(key::down);
  eng::instance* hero = w().get(s.Hero);
  if (hero && hero->active()) s.KEY_ATK = hero_single_shot(*hero) ? in.pressed(key::z) : in.held(key::z);
  if (arrows) {
    s.KEY_RIGHT = in.held(key::right);
    s.KEY_LEFT = in.held(key::left);
  }
  s.KEY_SPECIAL = in.pressed(key::c);
  // Down with jump drops through a one-way platform instead of jumping.
  if (!s.KEY_DOWN)
    s.KEY_JUMP = in.pressed(key::x);
  else
    s.KEY_DDOWN = in.held(key::x);
  if (s.KEY_SWT) {
    static const eng::sound_id click = art::snd("gun_change_sound");
    play_sfx(w(), click, kGunChangePriority);
  }
}

}  // namespace game
