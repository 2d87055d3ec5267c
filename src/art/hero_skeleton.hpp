#pragma once
// The skeleton every hero is drawn on: one rig of joints per frame, so that the five heroes' feet,
// reach and timing match, and the figure each part is shaded on as it is laid onto the body. A
// hero's look (hero_looks.hpp) dresses the skeleton; the poses (hero_poses.hpp) move it.
#include <algorithm>
#include <cstdint>

#include "art/canvas.hpp"
#include "art/hero_shapes.hpp"
#include "art/palette.hpp"

namespace art::hero_paint {

// ---------------------------------------------------------------------------------------------
// The shared frame of every pose picture: the controller's feet and platform maths rely on it.
inline constexpr int pose_w = 48, pose_h = 48, pose_ox = 24, pose_oy = 24;
inline constexpr int body_l = 14, body_t = 6, body_r = 33, body_b = 45;
// Paint stays inside these rows and columns so the one-pixel outline lands on the box edges.
inline constexpr int paint_top = body_t + 1, paint_bottom = body_b - 1, paint_left = 1, paint_right = pose_w - 2;
inline constexpr int ground = body_b;  // a sole's outline row

// ---------------------------------------------------------------------------------------------
// Colours: every material is four shades, [0] facing the top-left light, [3] the darkest.
constexpr ramp shades(std::uint32_t light, std::uint32_t base, std::uint32_t shade, std::uint32_t dark) {
  return ramp{{hex(light), hex(base), hex(shade), hex(dark)}, max_shades};
}
inline constexpr rgba white = hex(0xffffff);
inline constexpr rgba flash_white = hex(0xfff8f4);

// The proportions that make a hero slim, sleek, heavy or stocky.
struct build {
  double chest, waist;         // half widths of the chest plate and the belly
  double thigh, shin;          // leg radii
  double upper_arm, forearm;   // arm radii
  double heel, toe, boot_h;    // boot reach behind and in front of the ankle, and its height
  double shoulder;             // radius of the shoulder cap
};

// Which of a hero's three colours each piece is dressed in.
enum class material : std::uint8_t { armour, trim, frame };
struct dress {
  material thigh, shin, boot, upper_arm, forearm, belt;
};

struct rig;
struct figure;
struct hero_style {
  ramp armour, trim, frame;  // main plates, second colour, joints and under-suit
  rgba glow, glow_core;      // eyes and lights
  rgba line;                 // the outline
  build b;
  dress d;
  // The painters of a look's own parts; a look without some gear leaves its painter out.
  void (*behind)(figure&, const rig&) = nullptr;  // gear behind the body (cable, saber, far fin)
  void (*torso)(figure&, const rig&) = nullptr;   // marks on the chest
  void (*waist)(figure&, const rig&) = nullptr;   // over the legs (tassets)
  void (*head)(figure&, const rig&);              // the helmet
  void (*arm)(figure&, pt shoulder, vec2 elbow, vec2 hand, int depth) = nullptr;  // gear on an arm
  void (*lights)(figure&, const rig&);            // glowing parts: eyes, visor, cores
};

// ---------------------------------------------------------------------------------------------
// The rig: one row per frame. Legs are in picture pixels (a foot is its sole's outline row);
// arms are from their shoulder, so they ride along with the body's bob.
enum class eye : std::uint8_t { open, shut, hurt };
struct limb {
  pt mid, end;  // elbow and hand, or knee and foot
};
struct rig {
  pt hip, neck, head;
  limb back_arm, front_arm, back_leg, front_leg;
  eye eyes = eye::open;
  pt trail{-8, 6};       // where loose gear (Elita's cable) swings, from the head
  bool charged = false;  // Nick's shield lit with energy while he guards
  double shine = 1;      // how far the lights' glow spreads, 1 as usual (the idle breath swells it)
};

inline constexpr pt back_shoulder_at{-2, 2}, front_shoulder_at{1, 2};
inline constexpr pt back_hip_at{-1, 0}, front_hip_at{1, 0};
constexpr pt back_shoulder(const rig& r) { return r.neck + back_shoulder_at; }
constexpr pt front_shoulder(const rig& r) { return r.neck + front_shoulder_at; }

// ---------------------------------------------------------------------------------------------
// Compositing: each part is drawn flat into a scratch canvas, then shaded from its own
// silhouette (lit top-left edges, shaded bottom-right ones) and laid onto the body.
struct clip_rect {
  int l, t, r, b;
  bool holds(int x, int y) const { return x >= l && x <= r && y >= t && y <= b; }
};
inline constexpr clip_rect pose_clip{paint_left, paint_top, paint_right, paint_bottom};

struct figure {
  const hero_style& h;
  canvas body{pose_w, pose_h};
  canvas scratch{pose_w, pose_h};
  clip_rect clip = pose_clip;

  figure(const hero_style& style) : h(style) {}
  // Any other picture: paint keeps a pixel off every edge for the outline.
  figure(const hero_style& style, int w, int hgt) : h(style), body(w, hgt), scratch(w, hgt), clip{1, 1, w - 2, hgt - 2} {}

  canvas& fresh() {
    scratch.clear();
    return scratch;
  }
  const ramp& of(material m) const { return m == material::armour ? h.armour : m == material::trim ? h.trim : h.frame; }
  bool in_clip(int x, int y) const { return clip.holds(x, y); }
  void put(int x, int y, rgba c) {
    if (in_clip(x, y)) body.put(x, y, c);
  }
  // Shade level 0..3 of a scratch pixel from which of its neighbours are clear.
  int level(int x, int y, bool broad) const;
  // depth 1 darkens a part one shade: the far arm and leg.
  void lay(const ramp& r, int depth = 0, bool broad = false);
  // Separates a part from what lies behind it with a dark line, then lays it.
  void lay_over(const ramp& r, int depth = 0, bool broad = false);
  void glow(int x, int y, rgba c) {
    if (in_clip(x, y) && body.opaque_at(x, y)) body.set(x, y, c);
  }
  // A soft additive halo on the body's own pixels around a light.
  void bloom(vec2 m, double r, rgba c, double strength);
};

struct gun_look;
struct pose_extras;
// Paints an arm and what it holds, in place of the rig's own arm.
using arm_painter = void (*)(figure&, const rig&, const pose_extras&);

// What a pose adds to its rig.
struct pose_extras {
  bool launcher = false;  // Elita's front arm held out as a rocket launcher
  pt aim{};               // where its muzzle ends
  bool flash = false;     // the white hit flash
  // A firing pose: the weapon in the front hand (and what the far hand does), its muzzle at
  // `aim` and, for a twin weapon, at `aim2`; `recoil` pixels kicked back, `frame` of the pose.
  arm_painter front = nullptr, back = nullptr;
  const gun_look* gun = nullptr;
  pt aim2{};
  int recoil = 0;
  int frame = 0;
};

// An arm from its shoulder through the elbow to the hand, with the look's gear on it.
void draw_arm(figure& f, pt shoulder, vec2 elbow, vec2 hand, int depth);

// A whole hero in one pose, outlined, lit and composited over out, which may be wider than the
// pose frame (a firing pose reaches beyond it) but shares its rows and origin.
void paint_figure(canvas& out, const hero_style& h, const rig& r, const pose_extras& x);

// Eyes and visors, shared: a visor is a strip of dark glass with a lit line in it. The light
// only shows on glass still in view, so a raised arm or shield hides it.
// It looks as the rig's eyes say and glows as far as its shine.
void visor(figure& f, pt from, int len, const rig& r);
void glass(figure& f, pt from, int len, int rows);

}  // namespace art::hero_paint
