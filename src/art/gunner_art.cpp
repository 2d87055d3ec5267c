// The gunners and the shields. The four foot gunners share one build (a helmeted robot soldier
// with a visor, on two legs, facing right) so their outlines match; colour and kit tell them
// apart: the gunner olive with a rifle, the lab gunner white and teal with a plasma gun and a
// coil pack, the rocket launcher rust-red with a twin rocket pod on its shoulder, the shield
// gunner slate blue with a pistol, crouching behind its shield. The heavy gunner is a broad
// armoured walker with a cannon arm. The shield gunner's shield is a steel riot plate, the
// crawler's a dozer blade, the heavy gunner's a pale blue energy arc.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/canvas.hpp"
#include "art/palette.hpp"
#include "art/registry.hpp"
#include "art/silhouette.hpp"

namespace art {
namespace {

// The origin sits high, 35 px over the feet: the guns fire a few px below it (the shield gunner's
// pistol a little above), at a standing hero's head, so a ducking hero is under the shots.
constexpr int kW = 32, kH = 40;
constexpr double kOx = 16, kOy = 5;
constexpr pixel_box kBox{.l = 9, .t = 3, .r = 22, .b = 39};  // feet on the last row
constexpr int kWalkFrames = 6;
constexpr int kGuardFrames = 4;
constexpr rgba kInk = hex(0x0b0a12);

enum class kit { rifle, plasma, rockets, pistol };
enum class pose { walk, stand, shoot, fall, ended, guard };

struct soldier {
  rgba armour;
  rgba visor;
  kit gear;
};

constexpr soldier kGunner{hex(0x8c9c46), hex(0xff4030), kit::rifle};
constexpr soldier kLab{hex(0xd8dde0), hex(0x40e0d0), kit::plasma};
constexpr soldier kRocketeer{hex(0xc4542e), hex(0xffd040), kit::rockets};
constexpr soldier kShieldman{hex(0x5c7cc4), hex(0xff6a30), kit::pistol};

void leg(canvas& c, int hip_x, int foot_x, int foot_y, const ramp& m) {
  c.line(hip_x, 27, foot_x, foot_y - 1, m[2]);
  c.line(hip_x + 1, 27, foot_x + 1, foot_y - 1, m[1]);
  c.fill_rect(foot_x - 1, foot_y, 5, 1, m[2]);
}

void gun(canvas& c, const soldier& s, int x, int y, bool aimed, const ramp& metal) {
  switch (s.gear) {
    case kit::rifle:
      c.fill_rect(x, y, aimed ? 10 : 8, 2, metal[2]);
      c.hline(x, x + (aimed ? 9 : 7), y, metal[1]);
      c.fill_rect(x + 1, y + 2, 2, 2, metal[3]);
      break;
    case kit::plasma: {
      const ramp glow = make_ramp(s.visor);
      c.fill_rect(x, y - 1, aimed ? 10 : 8, 3, metal[1]);
      c.fill_rect(x + (aimed ? 8 : 6), y - 1, 2, 3, glow[0]);
      break;
    }
    case kit::rockets: c.fill_rect(x, y, 6, 2, metal[2]); break;
    case kit::pistol: c.fill_rect(x, y, aimed ? 7 : 5, 2, metal[2]); break;
  }
}

void paint_soldier(canvas& c, int frame, pose p, const soldier& s) {
  const ramp metal = make_ramp(hex(0x7a8296));
  const ramp body = make_ramp(s.armour);
  const double phase = p == pose::walk ? frame * 2 * std::numbers::pi / kWalkFrames : 0;
  const int swing = static_cast<int>(std::lround(std::sin(phase) * 3));
  const int bob = p == pose::walk && frame % 3 == 0 ? 1 : 0;
  const bool crouch = p == pose::guard || p == pose::ended;
  const int dy = crouch ? 4 + (p == pose::guard ? std::min(frame, 2) : 0) : bob;
  // Legs: apart in the stride, tucked up in the air, bent in the crouch.
  if (p == pose::fall) {
    leg(c, 13, 10, 35, metal);
    leg(c, 17, 20, 37, metal);
  } else if (crouch) {
    leg(c, 13, 9, 39, metal);
    leg(c, 17, 22, 39, metal);
  } else {
    leg(c, 13, 12 - swing, 39, metal);
    leg(c, 17, 18 + swing, 39, metal);
  }
  // Torso and helmet, lit from the top left.
  c.fill_rect(11, 14 + dy, 11, 13, body[1]);
  c.fill_rect(11, 14 + dy, 3, 13, body[0]);
  c.fill_rect(19, 14 + dy, 3, 13, body[2]);
  c.hline(11, 21, 26 + dy, body[3 < body.count ? 3 : 2]);
  c.fill_ellipse(16, 9 + dy, 6, 6, body[1]);
  c.fill_ellipse(15, 7 + dy, 3, 2, body[0]);
  c.fill_rect(16, 8 + dy, 7, 3, hex(0x14121c));  // visor
  c.fill_rect(18, 9 + dy, 4, 1, s.visor);
  if (s.gear == kit::plasma) {  // coil pack on the back
    const ramp glow = make_ramp(s.visor);
    c.fill_rect(7, 15 + dy, 4, 10, metal[2]);
    for (int k = 0; k < 3; ++k) c.hline(7, 10, 17 + dy + k * 3, glow[(frame + k) % 2]);
  }
  if (s.gear == kit::rockets) {  // the twin pod on the shoulder, tipped forward to fire
    const bool raised = p == pose::shoot;
    const int py = raised ? 7 + dy : 11 + dy;
    c.fill_rect(6, py, 15, 6, metal[1]);
    c.hline(6, 20, py, metal[0]);
    c.fill_rect(19, py + 1, 3, 2, hex(0xe03020));
    c.fill_rect(19, py + 3, 3, 2, hex(0xe03020));
    if (raised && frame == 1) c.fill_rect(22, py + 1, 2, 4, hex(0xffe070));
  }
  // Arms: the gun held low while walking, shouldered at the visor when shooting (the pistol held
  // up over the helmet), flung up in the air. The shots leave from these muzzles.
  const bool aimed = p == pose::shoot;
  if (p == pose::fall) {
    c.line(12, 16 + dy, 9, 10 + dy, body[2]);
    c.line(20, 16 + dy, 24, 11 + dy, body[2]);
  } else {
    const int gy = !aimed ? 20 + dy : s.gear == kit::pistol ? 2 : 8;
    if (aimed) c.line(17, 16, 18, gy, body[2]);  // the arm up to the raised gun
    c.fill_rect(17, gy - 1, 4, 3, body[2]);
    gun(c, s, 20, gy, aimed, metal);
    if (aimed && frame == 1 && s.gear != kit::rockets) c.fill_rect(s.gear == kit::plasma ? 29 : 30, gy - 1, 1, 3, hex(0xfff0a0));
  }
  outline_legibly(c, kInk, kH - 1);
}

template <const soldier& S, pose P>
void paint(canvas& c, int frame) { paint_soldier(c, frame, P, S); }

void soldier_set(registry& r, const char* walk, const char* stand, const char* shoot, const char* fall, paint_fn w,
                 paint_fn st, paint_fn sh, paint_fn f) {
  r.picture({.name = walk, .w = kW, .h = kH, .ox = kOx, .oy = kOy, .frames = kWalkFrames, .paint = w, .box = kBox});
  if (stand) r.picture({.name = stand, .w = kW, .h = kH, .ox = kOx, .oy = kOy, .frames = 1, .paint = st, .box = kBox});
  r.picture({.name = shoot, .w = kW, .h = kH, .ox = kOx, .oy = kOy, .frames = 2, .paint = sh, .box = kBox});
  if (fall) r.picture({.name = fall, .w = kW, .h = kH, .ox = kOx, .oy = kOy, .frames = 1, .paint = f, .box = kBox});
}

// ---- heavy gunner -------------------------------------------------------------------------

// Origin 36 px over the feet, for the same reason as the soldiers'.
constexpr int kHeavyW = 44, kHeavyH = 44;
constexpr double kHeavyOx = 22, kHeavyOy = 8;
constexpr pixel_box kHeavyBox{.l = 10, .t = 2, .r = 33, .b = 43};

void paint_heavy(canvas& c, int frame, pose p) {
  const ramp metal = make_ramp(hex(0x6c7288));
  const ramp plate = make_ramp(hex(0x9c4cb0));
  const double phase = p == pose::walk ? frame * 2 * std::numbers::pi / kWalkFrames : 0;
  const int swing = static_cast<int>(std::lround(std::sin(phase) * 3));
  const int lift = p == pose::fall ? 4 : 0;
  for (int side = 0; side < 2; ++side) {  // two thick legs
    const int hip = side ? 25 : 17, foot = (side ? 27 + swing : 15 - swing);
    c.fill_rect(hip - 2, 30, 5, 8 - lift, metal[2]);
    c.fill_rect(foot - 3, 38 - lift, 8, 5, metal[side ? 1 : 2]);
    c.hline(foot - 3, foot + 4, 38 - lift, metal[0]);
  }
  const int bob = p == pose::walk && frame % 3 == 0 ? 1 : 0;
  c.fill_rect(11, 10 + bob, 22, 21, plate[1]);  // the hull
  c.fill_rect(11, 10 + bob, 22, 4, plate[0]);
  c.fill_rect(28, 14 + bob, 5, 17, plate[2]);
  c.fill_rect(14, 4 + bob, 12, 8, metal[1]);  // head
  c.fill_rect(18, 6 + bob, 8, 3, hex(0x14121c));
  c.fill_rect(21, 7 + bob, 4, 1, hex(0xff3050));
  // The cannon arm: levelled at the shoulder when it aims (its shell leaves the muzzle), lowered
  // otherwise.
  const bool aimed = p == pose::shoot;
  const int ay = aimed ? 9 : 21;
  c.fill_rect(26, ay + bob, 16, 6, metal[2]);
  c.hline(26, 41, ay + bob, metal[0]);
  c.fill_rect(40, ay + 1 + bob, 2, 4, aimed ? hex(0xff6040) : metal[3]);
  outline_legibly(c, kInk, kHeavyH - 1);
}

template <pose P>
void paint_heavy_pose(canvas& c, int frame) { paint_heavy(c, frame, P); }

// ---- shields ------------------------------------------------------------------------------

// A steel riot plate with a viewing slit, standing in front of the shield gunner.
void paint_riot(canvas& c, int) {
  const ramp steel = make_ramp(hex(0x8894a8));
  c.fill_rect(14, 2, 6, 36, steel[1]);
  c.fill_rect(14, 2, 2, 36, steel[0]);
  c.fill_rect(18, 2, 2, 36, steel[2]);
  c.fill_rect(15, 10, 4, 2, hex(0x101018));
  for (int y : {6, 20, 32}) c.set(16, y, steel[3]);
  c.outline(kInk);
}

// A heavy dozer blade, curved forward, with hazard stripes.
void paint_blade(canvas& c, int) {
  const ramp steel = make_ramp(hex(0x6a6e78));
  for (int y = 4; y < 38; ++y) {
    const int bulge = static_cast<int>(std::lround(3 * std::sin((y - 4) * std::numbers::pi / 34)));
    c.hline(8 + bulge, 15 + bulge, y, steel[y < 12 ? 0 : y < 30 ? 1 : 2]);
  }
  for (int y = 8; y < 36; y += 6) c.line(9, y, 14, y + 3, hex(0xf0c020));
  c.outline(kInk);
}

// An arc of pale blue light; it shows only for a few frames when struck.
void paint_energy(canvas& c, int) {
  for (int y = 0; y < 48; ++y) {
    const double v = (y - 23.5) / 24.0;
    const int cx = 8 + static_cast<int>(std::lround(10 * std::sqrt(std::max(0.0, 1 - v * v))));
    for (int dx = -2; dx <= 2; ++dx) {
      const auto a = static_cast<std::uint8_t>(dx == 0 ? 230 : std::abs(dx) == 1 ? 150 : 70);
      c.set(cx + dx, y, rgba{120, 200, 255, a});
    }
    if (y % 6 == 0) c.set(cx, y, rgba{235, 250, 255, 255});
  }
}

}  // namespace

void add_gunner_art(registry& r) {
  soldier_set(r, "sp_gunner1_walk", "sp_gunner1_stand", "sp_gunner1_shoot", "sp_gunner1_fall",
              paint<kGunner, pose::walk>, paint<kGunner, pose::stand>, paint<kGunner, pose::shoot>,
              paint<kGunner, pose::fall>);
  soldier_set(r, "sp_lab_gunner_walk", "sp_lab_gunner_stand", "sp_lab_gunner_shoot", "sp_lab_gunner_fall",
              paint<kLab, pose::walk>, paint<kLab, pose::stand>, paint<kLab, pose::shoot>, paint<kLab, pose::fall>);
  soldier_set(r, "sp_mlrs_move", "sp_mlrs_stand", "sp_mlrs_attack", nullptr, paint<kRocketeer, pose::walk>,
              paint<kRocketeer, pose::stand>, paint<kRocketeer, pose::shoot>, nullptr);
  soldier_set(r, "sp_sgunner_run", nullptr, "sp_sgunner_shoot", "sp_sgunner_jump", paint<kShieldman, pose::walk>,
              nullptr, paint<kShieldman, pose::shoot>, paint<kShieldman, pose::fall>);
  r.picture({.name = "sp_sgunner_shot_end", .w = kW, .h = kH, .ox = kOx, .oy = kOy, .frames = 2,
             .paint = paint<kShieldman, pose::ended>, .box = kBox});
  r.picture({.name = "sp_sgunner_guard", .w = kW, .h = kH, .ox = kOx, .oy = kOy, .frames = kGuardFrames,
             .paint = paint<kShieldman, pose::guard>, .box = kBox});
  struct heavy_pose {
    const char* name;
    int frames;
    paint_fn paint;
  };
  for (const heavy_pose& h : {heavy_pose{"sp_heavy_walk", kWalkFrames, paint_heavy_pose<pose::walk>},
                              heavy_pose{"sp_heavy_stand", 1, paint_heavy_pose<pose::stand>},
                              heavy_pose{"sp_heavy_attack", 1, paint_heavy_pose<pose::shoot>},
                              heavy_pose{"sp_heavy_fall", 1, paint_heavy_pose<pose::fall>}})
    r.picture({.name = h.name, .w = kHeavyW, .h = kHeavyH, .ox = kHeavyOx, .oy = kHeavyOy, .frames = h.frames,
               .paint = h.paint, .box = kHeavyBox});
  // Shield boxes reach well past their plates: a shot they stop, at any speed it flies, meets the
  // box on a frame before it could reach the body behind.
  // The shields share their owners' origin heights, so they stand on the same floor.
  r.picture({.name = "shield_enm", .w = 28, .h = 40, .ox = 12, .oy = kOy, .paint = paint_riot});
  r.picture({.name = "shield_crawler", .w = 24, .h = 40, .ox = 12, .oy = 20, .paint = paint_blade});
  r.picture({.name = "shield_heavy", .w = 36, .h = 48, .ox = 8, .oy = kHeavyOy + 2, .paint = paint_energy});
}

}  // namespace art
