// The five robot heroes: every pose picture, Elita's arm rocket, Nick's shield glow and the
// death burst all heroes share. All heroes are drawn on one skeleton (hero_skeleton.hpp) so
// their feet, reach and timing match; each hero dresses it in its own look (hero_looks.hpp),
// and the poses (hero_poses.hpp) move it. This file is the family's catalogue.
#include <array>
#include <cstddef>

#include "art/hero_pictures.hpp"
#include "art/hero_poses.hpp"
#include "art/registry.hpp"

namespace art {
namespace {

using namespace hero_paint;

struct hero_picture {
  const char* name;
  int frames;
  paint_fn paint;
  int box_t = body_t;  // a crouch's box is only as tall as the crouched figure
};

// The top row of each hero's crouched figure over both breathing frames (the feet stay on the
// shared bottom row), so a ducking hero's box is the crouch the player sees: 26 px tall (Oni's
// crest 27) against 40 standing. A shot that flies wholly between those heights over the floor
// hits a standing hero and passes over a ducking one; the soldiers' guns fire at 27.5 to 39 px.
struct crouch_tops {
  int elita, zeta, neva, oni, nic;
};
constexpr crouch_tops kCrouchTop{.elita = 20, .zeta = 20, .neva = 20, .oni = 19, .nic = 20};

template <hero H>
constexpr std::array<hero_picture, 5> common_poses(const char* stand, const char* run, const char* jump,
                                                    const char* duck, const char* hit, int duck_top) {
  return {{{.name = stand, .frames = stand_frames, .paint = paint_pose<H, pose::stand>},
           {.name = run, .frames = run_frames, .paint = paint_pose<H, pose::run>},
           {.name = jump, .frames = jump_frames, .paint = paint_pose<H, pose::jump>},
           {.name = duck, .frames = duck_frames, .paint = paint_pose<H, pose::duck>, .box_t = duck_top},
           {.name = hit, .frames = hit_frames, .paint = paint_pose<H, pose::hit>}}};
}

constexpr auto elita_poses = common_poses<hero::elita>("sp_elita_stand", "sp_elita_run", "sp_elita_jump",
                                                       "sp_elita_duck", "sp_elita_hit", kCrouchTop.elita);
constexpr auto zeta_poses =
    common_poses<hero::zeta>("sp_zeta_stand", "sp_zeta_run", "sp_zeta_jump", "sp_zeta_duck", "sp_zeta_hit",
                             kCrouchTop.zeta);
constexpr auto neva_poses =
    common_poses<hero::neva>("sp_neva_stand", "sp_neva_run", "sp_neva_jump", "sp_neva_duck", "sp_neva_hit",
                             kCrouchTop.neva);
constexpr auto oni_poses =
    common_poses<hero::oni>("sp_oni_stand", "sp_oni_run", "sp_oni_jump", "sp_oni_duck", "sp_oni_hit", kCrouchTop.oni);

// Nick guards instead of ducking; Elita has her launcher poses and her roll.
constexpr std::array<hero_picture, 6> nic_poses{{
    {.name = "sp_nic_stand", .frames = stand_frames, .paint = paint_pose<hero::nic, pose::stand>},
    {.name = "sp_nic_run", .frames = run_frames, .paint = paint_pose<hero::nic, pose::run>},
    {.name = "sp_nic_jump", .frames = jump_frames, .paint = paint_pose<hero::nic, pose::jump>},
    {.name = "sp_nic_shield", .frames = shield_frames, .paint = paint_pose<hero::nic, pose::shield>, .box_t = kCrouchTop.nic},
    {.name = "sp_nic_parry", .frames = parry_frames, .paint = paint_pose<hero::nic, pose::parry>, .box_t = kCrouchTop.nic},
    {.name = "sp_nic_hit", .frames = hit_frames, .paint = paint_pose<hero::nic, pose::hit>},
}};
constexpr std::array<hero_picture, 4> elita_extra{{
    {.name = "sp_elita_stand2", .frames = stand_frames, .paint = paint_pose<hero::elita, pose::stand2>},
    {.name = "sp_elita_run2", .frames = run_frames, .paint = paint_pose<hero::elita, pose::run2>},
    {.name = "sp_elita_jump2", .frames = jump_frames, .paint = paint_pose<hero::elita, pose::jump2>},
    {.name = "sp_elita_roll", .frames = roll_frames, .paint = paint_roll},
}};

template <std::size_t N>
void add_poses(registry& r, const std::array<hero_picture, N>& pics) {
  for (const auto& p : pics)
    r.picture({.name = p.name, .w = pose_w, .h = pose_h, .ox = pose_ox, .oy = pose_oy, .frames = p.frames,
               .paint = p.paint, .box = {.l = body_l, .t = p.box_t, .r = body_r, .b = body_b}});
}

}  // namespace

void add_firing_art(registry& r);  // hero_firing.cpp: after the poses, some of which it reuses

void add_hero_art(registry& r) {
  add_poses(r, elita_poses);
  add_poses(r, elita_extra);
  add_poses(r, zeta_poses);
  add_poses(r, neva_poses);
  add_poses(r, oni_poses);
  add_poses(r, nic_poses);
  r.picture({.name = "sp_elita_die", .w = die_w, .h = die_h, .ox = die_ox, .oy = die_oy, .frames = die_frames,
             .paint = paint_die});
  r.picture({.name = "sp_elita_rocket", .w = rocket_w, .h = rocket_h, .ox = rocket_ox, .oy = rocket_oy,
             .frames = rocket_frames, .paint = paint_rocket});
  r.picture({.name = "sp_nic_shield_fx", .w = barrier_w, .h = barrier_h, .ox = barrier_w / 2, .oy = barrier_h / 2,
             .frames = barrier_frames, .paint = paint_shield_fx,
             .box = {.l = barrier_box_l, .t = barrier_box_t, .r = barrier_box_r, .b = barrier_box_b}});
  add_firing_art(r);
}

}  // namespace art
