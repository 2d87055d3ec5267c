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
// shared bottom row), so a ducking hero's box is the crouch the player sees: 31 px tall (Oni's
// crest 32) against 40 standing. A shot that flies wholly between those heights over the floor
// hits a standing hero and passes over a ducking one.
struct crouch_tops {
  int elita, zeta, neva, oni, nic;
};
constexpr crouch_tops kCrouchTop{.elita = 15, .zeta = 15, .neva = 15, .oni = 14, .nic = 15};

template <hero H>
constexpr std::array<hero_picture, 5> common_poses(const char* stand, const char* run, const char* jump,
                                                    const char* duck, const char* hit, int duck_top) {
  return {{{stand, stand_frames, paint_pose<H, pose::stand>},
           {run, run_frames, paint_pose<H, pose::run>},
           {jump, jump_frames, paint_pose<H, pose::jump>},
           {duck, duck_frames, paint_pose<H, pose::duck>, duck_top},
           {hit, hit_frames, paint_pose<H, pose::hit>}}};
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
    {"sp_nic_stand", stand_frames, paint_pose<hero::nic, pose::stand>},
    {"sp_nic_run", run_frames, paint_pose<hero::nic, pose::run>},
    {"sp_nic_jump", jump_frames, paint_pose<hero::nic, pose::jump>},
    {"sp_nic_shield", shield_frames, paint_pose<hero::nic, pose::shield>, kCrouchTop.nic},
    {"sp_nic_parry", parry_frames, paint_pose<hero::nic, pose::parry>, kCrouchTop.nic},
    {"sp_nic_hit", hit_frames, paint_pose<hero::nic, pose::hit>},
}};
constexpr std::array<hero_picture, 4> elita_extra{{
    {"sp_elita_stand2", stand_frames, paint_pose<hero::elita, pose::stand2>},
    {"sp_elita_run2", run_frames, paint_pose<hero::elita, pose::run2>},
    {"sp_elita_jump2", jump_frames, paint_pose<hero::elita, pose::jump2>},
    {"sp_elita_roll", roll_frames, paint_roll},
}};

template <std::size_t N>
void add_poses(registry& r, const std::array<hero_picture, N>& pics) {
  for (const auto& p : pics)
    r.picture(p.name, pose_w, pose_h, pose_ox, pose_oy, p.frames, p.paint, body_l, p.box_t, body_r, body_b);
}

}  // namespace

void add_hero_art(registry& r) {
  add_poses(r, elita_poses);
  add_poses(r, elita_extra);
  add_poses(r, zeta_poses);
  add_poses(r, neva_poses);
  add_poses(r, oni_poses);
  add_poses(r, nic_poses);
  r.picture("sp_elita_die", die_w, die_h, die_ox, die_oy, die_frames, paint_die);
  r.picture("sp_elita_rocket", rocket_w, rocket_h, rocket_ox, rocket_oy, rocket_frames, paint_rocket);
  r.picture("sp_nic_shield_fx", barrier_w, barrier_h, barrier_w / 2, barrier_h / 2, barrier_frames, paint_shield_fx,
            barrier_box_l, barrier_box_t, barrier_box_r, barrier_box_b);
}

}  // namespace art
